/*
 * Runs tweens frame by frame on a fresh target and checks the values they write and the callbacks
 * they raise. Creating a tween only schedules it; the running frames move it on, in game time
 * unless it asks for real time. Callbacks append to a shared list of notes, whose order shows the
 * order of events. Other tests cover loops, killing, failures and tweens sharing one target.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

using testing::ElementsAre;

class TweenTest : public support::EngineTest {
protected:
    Tween::Callback Note(const char* what) {
        return [this, what] { notes.emplace_back(what); };
    }
    Tween Noted(const Tween& tween) {
        return tween.OnStart(Note("start")).OnStepComplete(Note("step")).OnComplete(Note("complete"));
    }

    Object& object = Object::Create("Target");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, EasesOutFromThePresentValueAndLandsExactlyEvenWhenInactive) {
    const Tween tween = Noted(TweenLocalY(object, 0.1F, 0.2F));
    // Set after the tween was made, so the start value has to be read when it first runs.
    object.SetLocalPosition({7, 1000.1F, 0});
    object.SetActive(false);
    RunFrames(2, 0.05);
    // Halfway through, easing out has covered 0.75 of the 1000 units, leaving 250.1.
    EXPECT_NEAR(object.LocalPosition().y, 250.1F, 1e-2);
    RunFrames(3, 0.05);
    EXPECT_EQ(object.LocalPosition(), Vec3(7, 0.1F, 0));
    EXPECT_THAT(notes, ElementsAre("start", "step", "complete"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ATweenOfNoDurationWaitsForAFrameAndSoDoesItsSuccessor) {
    // The second tween starts inside the first one's callback and must still wait for the next
    // frame; otherwise a chain of such tweens could run within one frame.
    TweenScale(object, Vec3(2), 0).OnComplete([&] { TweenScale(object, Vec3(3), 0); });
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    RunFrames();
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    RunFrames();
    EXPECT_EQ(object.LocalScale(), Vec3(3));
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTheGameStandsStill) {
    Time::SetTimeScale(0);
    TweenScale(object, Vec3(2), 0.1F);
    TweenLocalY(object, 5, 0.1F).InRealTime();
    RunFor(0.2);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_EQ(object.LocalPosition().y, 5);
}

TEST_F(TweenTest, ALongFrameCountsEveryLegAndAYoyoEndsWhereItBegan) {
    float value = -1;
    Noted(TweenValue(object, 2.0F, 10, 1, [&](float next) { value = next; })).InRealTime().Loop(4, LoopType::Yoyo);
    RunFrames(1, 3.5);
    // Three legs are done and the fourth is halfway back. The way back retraces the same eased
    // curve, so it stands at 0.75 between 2 and 10, which is 8; easing the return afresh would
    // give 4.
    EXPECT_FLOAT_EQ(value, 8);
    RunFrames(1, 9);
    EXPECT_EQ(value, 2);
    EXPECT_THAT(notes, ElementsAre("start", "step", "step", "step", "step", "complete"));
}

TEST_F(TweenTest, EndlessLoopsRestartAndNeverHangTheFrame) {
    TweenLocalY(object, 4, 1).SetEase(Ease::Linear).InRealTime().Loop(Tween::kForever);
    // No duration and no end: counting the legs that fit into a frame would go on forever.
    const Tween instant = TweenScale(object, Vec3(2), 0).Loop(Tween::kForever);
    RunFrames(1, 5.25);
    // Five whole loops are dropped, and 0.25 of the way from 0 to 4 is 1.
    EXPECT_FLOAT_EQ(object.LocalPosition().y, 1);
    EXPECT_TRUE(instant.IsActive());
}

TEST_F(TweenTest, KilledTweensAndThoseOfADeadTargetStopSilently) {
    Object& doomed = Object::Create("Doomed");
    Object& bystander = Object::Create("Bystander");
    TweenScale(object, Vec3(2), 0.2F).OnComplete(Note("by target"));
    TweenScale(doomed, Vec3(2), 0.2F).OnComplete(Note("destroyed"));
    // The callback belongs to the doomed object but the tween to the bystander, so the scale still
    // reaches 2 while the note is left out.
    TweenScale(bystander, Vec3(2), 0.2F).OnComplete(&doomed, Note("dead owner"));
    const Tween last = TweenLocalY(bystander, 1, 0.2F);
    // Killing itself in the last step must also suppress the completion. The lambda refers to the
    // handle, which therefore has to outlive the frames below.
    last.OnStepComplete([&] { last.Kill(); }).OnComplete(Note("by handle"));
    RunFrames();
    // Taken after one frame, so the comparison below shows that the kill freezes the value midway.
    const Vec3 scale = object.LocalScale();
    KillTweens(object);
    doomed.Destroy();
    RunFor(0.3);
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_EQ(object.LocalScale(), scale);
    EXPECT_EQ(bystander.LocalScale(), Vec3(2));
}

TEST_F(TweenTest, AFailingTweenIsReportedOnceAndSparesTheOthers) {
    AllowCallbackFailures();
    Tween::Start(object, 1, [](float) { throw std::runtime_error("broken"); });
    TweenLocalY(object, 1, 0.1F);
    RunFor(0.2);
    // The tween lasts far longer than the run, so one entry means it was not called again after
    // throwing.
    EXPECT_EQ(Logged(LogChannel::Exception).size(), 1);
    EXPECT_EQ(object.LocalPosition().y, 1);
}

TEST_F(TweenTest, TweensOfOneElementLeaveEachOthersValuesAlone) {
    Image& image = object.AddComponent<Image>();
    RectTransform& rect = image.GetRectTransform();
    TweenAnchoredX(rect, 30, 0.1F);
    TweenAnchoredY(rect, -40, 0.2F);
    TweenAlpha(image, 0.25F, 0.2F);
    // Set while the alpha tween is pending: the red must stay, since that tween writes alpha
    // alone. Likewise x ends first and must hold while y goes on.
    image.SetColor({1, 0, 0, 1});
    RunFor(0.3);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(30, -40));
    EXPECT_EQ(image.Color(), (Color{1, 0, 0, 0.25F}));
}

} // namespace
} // namespace quendrix::engine
