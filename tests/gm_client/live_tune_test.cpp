/*
 * Drives the automatic quality tuning with simulated frame rates and checks which qualities it
 * applies, stores and reports. A launch at a chosen rate comes first, then matches framed by a
 * snapshot and an apply call, while the fixture's list collects the announced qualities. Tuning is
 * on only because the fixture's constructor puts it into the server settings before the launch.
 * The last test checks the outlier filter on its own, without a client.
 */
#include "gm_client/tuning/live_tune.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "gm_client/client_test.h"
#include "support/player_hand.h"

namespace quendrix::gm_client {
namespace {

using engine::Screen;
using testing::ElementsAre;

class LiveTuneTest : public ClientTest {
public:
    LiveTuneTest() { server.SetSettings(R"({"gameSettings": {"liveTuneEnabled": true}})"); }

    // Turns a rate into whole frames of equal length: 25 fps for 5 seconds is 125 frames of 0.04
    // s.
    void RunAt(double fps, double seconds) { RunFrames(engine::RoundToInt(fps * seconds), 1 / fps); }
    void LaunchAt(double fps) {
        applied.clear();
        Boot();
        // Subscribing follows Boot but precedes the frames of RunAt, so a quality chosen while
        // those run is noted.
        ZanGm::LiveTune().QualitySettingsApplied().Subscribe(this, [this](int quality) { applied.push_back(quality); });
        RunAt(fps, 5);
    }
    void PlayMatchAt(double fps) {
        ZanGm::LiveTune().TakeSnapshot(5, false);
        RunAt(fps, 9);
        ZanGm::LiveTune().ApplyResult();
        RunAt(fps, 1);
    }

    std::vector<int> applied;
};

TEST_F(LiveTuneTest, SlowFramesLowerTheResolutionButTapsStillLand) {
    Screen::SetDisplay(1080, 1920, 400);
    int clicks = 0;
    Load(R"(
        components: {Canvas: {}}
        children: [{name: Corner, rect: {anchor: top-right, size: [80, 80]}, Image: {}, Button: {}}])");
    support::PlayerHand::Find("Corner").GetComponent<engine::Button>()->Clicked().Subscribe(this, [&] { ++clicks; });

    LaunchAt(25);
    // Both sides shrink by the same factor: 780 / 1080 is about 0.722, and 1920 times that is
    // 1386.67, rounded to 1387.
    EXPECT_EQ(Screen::Resolution(), glm::ivec2(780, 1387));
    // The tap is given in display pixels and lies outside the reduced 780 by 1387 area, so it
    // lands only if input is mapped independently of the resolution.
    support::PlayerHand([this] { RunFrames(); }).TapAt({1060, 1900});
    EXPECT_EQ(clicks, 1);

    PlayMatchAt(28.5);
    EXPECT_EQ(LastFields("/performance"), (engine::HttpFields{{"deviceModel", ZanGm::Config().DeviceModel()},
                                                              {"deviceOs", ZanGm::Config().DeviceOs()},
                                                              {"qualitySetting", "5"},
                                                              {"initialFps", "25"},
                                                              {"finalFps", "28"}}));
    EXPECT_EQ(engine::Time::TargetFrameRate(), 28);

    Quit();
    // Ten frames a second would call for another change, yet the list, cleared by LaunchAt,
    // receives only the stored 5, and no second report is sent.
    LaunchAt(10);
    PlayMatchAt(10);
    EXPECT_THAT(applied, ElementsAre(5)) << "the stored choice ends tuning for good";
    EXPECT_EQ(server.Requests("/performance").size(), 1);
}

TEST_F(LiveTuneTest, EachMatchMovesTheSearchOn) {
    struct Case {
        const char* name;
        engine::Json suggestion;
        /// At the launch, and then in each match.
        std::vector<double> frameRates;
        std::vector<int> qualities;
        std::optional<int> final;
    };
    // In the third row, 44 fps at quality 6 beats 40.5 at quality 5, so 6 returns and is stored.
    // With suggestions, 9 lies halfway from 8 to 10, and 7 halfway from 4 to 10. An empty final
    // value means that nothing has been stored yet.
    for (const Case& c : std::vector<Case>{
             {"fast enough", nullptr, {50, 50}, {}, std::nullopt},
             {"a lower quality brings nothing", nullptr, {36, 41, 42}, {6, 5}, 5},
             {"a loss goes back to the best measured", nullptr, {36, 44, 40.5}, {6, 5, 6}, 6},
             {"a large loss meets the last quality halfway", 8, {60, 44, 25}, {8, 9}, std::nullopt},
             {"a large gain does too", 4, {60, 15, 35}, {4, 7}, std::nullopt},
             {"the server's quality holds", "7", {60, 43, 44}, {7}, 7},
             {"a malformed suggestion", "high", {25}, {5}, std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        Quit();
        // A stored choice ends tuning, so one left by the previous case would decide this one.
        Stored().DeleteKey("qualitySetting");
        server.Force("/initialize", {.members = {{"qualitySetting", c.suggestion}}});
        LaunchAt(c.frameRates.front());
        for (const double fps : std::span(c.frameRates).subspan(1)) {
            PlayMatchAt(fps);
        }
        EXPECT_EQ(applied, c.qualities);
        EXPECT_EQ(Stored().Find<int>("qualitySetting"), c.final);
    }
}

TEST_F(LiveTuneTest, StaysIdleUnlessTheServerSwitchesItOn) {
    server.SetSettings("{}");
    LaunchAt(10);
    PlayMatchAt(10);
    EXPECT_TRUE(applied.empty());
}

TEST(FpsSampler, DropsWhatLiesBeyondOneDeviation) {
    // The mean is 47.5 and the deviation about 21.7, so 10 falls below the lower bound of about
    // 25.8.
    EXPECT_THAT(ZanGmFpsSampler::SkipOutliers(std::vector<float>{60, 10, 60, 60}, 1), ElementsAre(60, 60, 60));
    // With mean 45 and deviation 15, both values lie exactly on the bounds and stay.
    EXPECT_THAT(ZanGmFpsSampler::SkipOutliers(std::vector<float>{30, 60}, 1), ElementsAre(30, 60));
}

} // namespace
} // namespace quendrix::gm_client
