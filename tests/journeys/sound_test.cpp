#include "desktop/audio/open_al_output.h"
#include "engine/audio/playlist_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "match/ball/ball_behaviour.h"
#include "match/match_controller.h"
#include "standins/recording_vibrator.h"
#include "support/game/advert_test.h"
#include "support/game/scripted_player.h"
#include "support/sound_record.h"

namespace quendrix {
namespace {

using desktop::OpenAlOutput;
using testing::Contains;
using testing::ElementsAre;

constexpr float kSilence = 1e-4F;
constexpr float kAudible = 0.02F;

auto IsBrawl() {
    return testing::IsSupersetOf({"BallTap", "Shoot", "Acceleration_1", "PlayerFallingImpact"});
}

class SoundJourney : public support::AdvertTest {
protected:
    SoundJourney() { Setting("msaCountdownEnabled", true); }

    static bool IsCrowdHeard() {
        return engine::Scene::FindObject("Game/Audio/Playlists/StadiumAmbiance")
            ->GetComponent<engine::PlaylistController>()
            ->IsPlaying();
    }

    /// Leaves the pointer to a scripted player until a shot and a tackle have been heard. Nobody gets to score.
    void Brawl(const support::SoundRecord& record) {
        support::ScriptedPlayer player(Options().seed);
        const auto step = [&] {
            player.Step();
            engine::Object& ball = Match().Ball()->GetObject();
            if (std::abs(ball.Position().z) > 0.85F * Match().AwayGoal()->Bounds().Center().z) {
                Match().ReleaseBallFromAll();
                ball.SetPosition({0, 1, 0});
            }
            return testing::Matches(IsBrawl())(record.Groups());
        };
        WaitFor("a shot and a tackle", step, 40);
        Hand().Release();
    }
};

TEST_F(SoundJourney, AWonMatchSoundsInOrderAndTheNextOneDoublesNothing) {
    Setting("postponeInterstitialsOnFirstSession", 1000);
    Launch(MidLevel);
    const auto& vibrator = dynamic_cast<standins::RecordingVibrator&>(engine::Service<services::Vibrator>());
    EXPECT_FALSE(IsCrowdHeard());

    for (const bool isFirst : {true, false}) {
        const support::SoundRecord record;
        if (isFirst) {
            KickOff();
        } else {
            Tap("GameOverPanel/NextMatch");
            WaitForKickOff();
        }
        Brawl(record);
        EXPECT_TRUE(IsCrowdHeard());
        const auto& vibrations = vibrator.Vibrations();
        const auto beforeGoal = std::ssize(vibrations);
        Win();
        WaitForPanel("GameOverPanel");
        RunFor(4);
        EXPECT_EQ(std::count(vibrations.begin() + beforeGoal, vibrations.end(), vibrations.back()), 3);

        std::vector<std::string> played = record.Groups();
        const auto inPlay = std::vector(std::ranges::find(played, "StartWhistle"), std::ranges::find(played, "Goaall"));
        EXPECT_THAT(inPlay, IsBrawl());
        EXPECT_THAT(played, Contains("CoinIncrease").Times(15));
        std::erase_if(played, [](const std::string& group) {
            return group.starts_with("Ball") || group.starts_with("Slide") || group.starts_with("Acceleration") ||
                   group == "Shoot" || group == "Crossbar" || group == "PlayerFallingImpact" || group == "CoinIncrease";
        });
        EXPECT_THAT(played, ElementsAre("CommonButton", "CountdownScreen", "Countdown_1", "Countdown_1", "Countdown_1",
                                        "StartWhistle", "Goaall", "Victory", "LevelProgress"));
    }

    Tap("GameOverPanel/Home");
    WaitForMenu();
    RunFor(1);
    EXPECT_FALSE(IsCrowdHeard());
}

TEST_F(SoundJourney, TheClockOfARematchOfferTicksUntilTheOfferLapses) {
    Launch(MidLevel);
    KickOff();
    Win();
    Tap("GameOverPanel/NextMatch");
    WaitForKickOff();
    const support::SoundRecord record;
    Lose();
    WaitFor("the clock", [] { return engine::Audio::IsPlaying("Countdown_2"); });

    App().SetFocus(false);
    EXPECT_FALSE(engine::Audio::IsPlaying("Countdown_2"));
    RunFor(2);
    App().SetFocus(true);
    RunFor(4);
    EXPECT_TRUE(engine::Audio::IsPlaying("Countdown_2"));
    RunFor(1.1);
    EXPECT_FALSE(engine::Audio::IsPlaying("Countdown_2"));
    EXPECT_THAT(record.Groups(), testing::Not(Contains("Victory")));
}

/// Listens through the sound library's own mixer.
class LoopbackJourney : public SoundJourney {
protected:
    void BeforeStart() override {
        auto output = OpenAlOutput::OpenLoopback();
        _output = output.get();
        engine::Provide<engine::AudioOutput>(std::move(output));
        engine::Application::On(engine::Phase::Begin).Subscribe(this, [this] { Render(kFrameTime); });
    }

    void Render(double seconds) {
        for (const float sample : _output->Render(static_cast<int>(seconds * OpenAlOutput::kLoopbackRate))) {
            _peak = std::max(_peak, std::abs(sample));
        }
    }
    /// The loudest sample since the last call.
    float TakePeak() { return std::exchange(_peak, 0.0F); }
    /// Leaves out the instant that a sound takes to fade.
    float PeakOver(double seconds) {
        RunFor(0.1);
        TakePeak();
        RunFor(seconds);
        return TakePeak();
    }

private:
    OpenAlOutput* _output = nullptr;
    float _peak = 0;
};

TEST_F(LoopbackJourney, AMatchIsHeardWithoutClippingAndFallsSilentWhenItShould) {
    Setting("postponeInterstitialsOnFirstSession", 0);
    Launch(MidLevel);
    const support::SoundRecord record;
    KickOff();
    Brawl(record);
    const float peakOfPlay = TakePeak();
    EXPECT_GT(peakOfPlay, 0.2);
    EXPECT_LT(peakOfPlay, 0.99);

    App().SetPaused(true);
    Render(0.1);
    TakePeak();
    Render(1);
    EXPECT_LT(TakePeak(), kSilence);
    App().SetPaused(false);
    EXPECT_GT(PeakOver(0.2), kAudible);

    Win();
    WaitForAdvert();
    EXPECT_LT(TakePeak(), 0.99);
    App().SetFocus(true);
    EXPECT_LT(PeakOver(2), kSilence);
    WaitForPanel("GameOverPanel");
    const float peakOfVictory = PeakOver(4);
    EXPECT_GT(peakOfVictory, 0.2);
    EXPECT_LT(peakOfVictory, 0.99);

    Record().SetSound(false);
    Restart();
    TakePeak();
    App().SetFocus(false);
    App().SetFocus(true);
    KickOff();
    RunFor(1);
    EXPECT_LT(TakePeak(), kSilence);
}

} // namespace
} // namespace quendrix
