/*
 * Takes popups through their whole lives: tests ask for them with Register, Open or a tap, let
 * simulated time run, and compare the notes left by manager events and callbacks. The fixture
 * makes its own popup and panel types known before the templates that name them, opens a main menu
 * panel, and starts recording last. Reading the notes empties them, so a test can check one stage
 * after another. Shown lets time pass before it answers, and CloseAll repeats it until nothing is
 * left.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "navigation/buttons/view_trigger_button.h"
#include "navigation/content/demo_views.h"
#include "navigation/navigation_fixture.h"
#include "navigation/panels/panel_animations_handler.h"

namespace quendrix::navigation {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The test holds both switches: allowed answers the condition check, and ready ends the wait for
// the content. With ready left false the content never finishes loading.
class SlowPopup final : public AsyncPopupView {
public:
    bool allowed = true;
    bool ready = false;

private:
    bool CheckRequiredConditions(const AsyncPopupParamsPtr& /*params*/) override { return allowed; }
    engine::Routine InitializeContent() override {
        co_await engine::WaitUntil([this] { return ready; });
    }
};

struct Gift : PopupParams {
    Gift() : PopupParams("Gift") {}
};

/// Reads a record of its own.
class GiftPopup final : public MyPopup {
public:
    // The cast goes by dynamic type, so plain PopupParams that name "Gift" are refused and a Gift
    // object is taken.
    bool Accepts(const ContentParams& params) const override { return dynamic_cast<const Gift*>(&params); }
};

class AnimatedPanel final : public MyPanel, public IPanelAnimationsHandler {
public:
    engine::Event<bool>& AllAnimationsFinished() override { return _finished; }
    // Stays false even after the event is raised, so a popup that waits for this panel can be let
    // go by the event alone.
    bool IsAnimationsFinished() const override { return false; }

private:
    engine::Event<bool> _finished;
};

class PopupTest : public NavigationTest {
public:
    PopupTest() {
        Types().Add<SlowPopup, GiftPopup, AnimatedPanel>();
        AddScreens("popups", {"Slow"}, "{template: ui/popup, SlowPopup: {replaces: PopupView}}");
        AddScreens("popups", {"Gift"}, "{template: ui/popup, GiftPopup: {replaces: PopupView}}");
        Nav::Panel()->Open("MainMenuPanel");
        Record(popups);
    }

    std::string Shown() {
        // Long enough for one popup to close and the next to open. No active popup gives an empty
        // string, which ends the loop in CloseAll.
        RunFor(0.7);
        return popups.ActiveView() ? popups.ActiveView()->ContentType() : "";
    }
    void TapClose() { Tap(popups.ActivePopupView()->CloseButton()->GetObject()); }
    /// Closes popup after popup by their buttons, and gives the order in which they came.
    std::string CloseAll() {
        std::string order;
        // The length limit ends the loop should a popup refuse to close; the longest order
        // expected here, "EnergyPopupAA", has 13 letters.
        for (std::string shown = Shown(); !shown.empty() && order.size() < 40; shown = Shown()) {
            order += shown;
            TapClose();
        }
        return order;
    }
    bool ScreenIsFree() const {
        return !Find("Popups/Blocker").IsActiveSelf() && !Find("Popups/Background").IsActiveSelf();
    }
    // The manager hands out the same view that it later opens, so a test may set the switches
    // before it asks for the popup.
    SlowPopup& Slow() { return dynamic_cast<SlowPopup&>(popups.GetPopupView("Slow")); }
    /// Asks for the popup by a tap on a button that names it.
    void TapToOpen(const std::string& contentType) {
        Tap(Place("{template: ui/plain_button, ViewTriggerButton: {contentType: " + contentType + "}}"));
    }

    // Initialized before the constructor body but after the base fixture, which must have the
    // managers up by then.
    PopupManager& popups = *Nav::Popup();
};

TEST_F(PopupTest, QueuedAndStackedPopupsOpenOneAtATimeInOrder) {
    popups.AllPopupsClosed().Subscribe(this, [this] { Note("all closed"); });
    const auto first = std::make_shared<PopupParams>("A");
    first->OpenCallback = [this] { Note("open callback"); };
    first->CloseCallback = [this](bool) { Note("close callback"); };
    popups.Register(first);
    popups.Register("B", NavigationType::Queue);
    // A waits first, B joins the back, and C, registered by name alone, goes in front of A: C, A,
    // B. Nothing opens during the calls themselves, or A would have come first.
    popups.Register("C");

    EXPECT_EQ(CloseAll(), "CAB");
    // The callbacks follow the event of the same step, and "all closed" comes once, after B, not
    // in the gaps between popups.
    EXPECT_THAT(Notes(), ElementsAre("opening C", "opened C", "closing C", "closed C", "opening A", "opened A",
                                     "open callback", "closing A", "closed A", "close callback", "opening B",
                                     "opened B", "closing B", "closed B", "all closed"));
    EXPECT_TRUE(ScreenIsFree());
}

TEST_F(PopupTest, OnlyListedPopupsAreKeptFromWaitingTwice) {
    for (const char* contentType : {"EnergyPopup", "EnergyPopup", "A", "A"}) {
        popups.Register(contentType, NavigationType::Queue);
    }
    ASSERT_EQ(Shown(), "EnergyPopup");
    // This request meets EnergyPopup on the screen, and the second one in the loop met it in the
    // list. Both are dropped, while A may wait twice.
    popups.Register("EnergyPopup");
    EXPECT_EQ(CloseAll(), "EnergyPopupAA");
}

TEST_F(PopupTest, APanelThatAllowsNoPopupsHoldsAllButForcedOnes) {
    Nav::Panel()->ChangePanel("InGamePanel");
    popups.Register("A", NavigationType::Queue);
    popups.Register("B", NavigationType::Queue);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(ScreenIsFree());

    popups.Register(std::make_shared<PopupParams>("C", NavigationType::Queue, nullptr, /*forceShow=*/true));
    EXPECT_EQ(CloseAll(), "C");
    EXPECT_TRUE(ScreenIsFree());

    Nav::Panel()->ChangePanel("MainMenuPanel");
    EXPECT_EQ(CloseAll(), "BA") << "each went to the front while popups were held";
}

TEST_F(PopupTest, WaitsForThePanelsEntryAnimations) {
    AddScreens("panels", {"Animated"}, "AnimatedPanel: {}");
    Nav::Panel()->ChangePanel("Animated");
    popups.Register("A");
    EXPECT_EQ(Shown(), "");
    // The event counts, not its argument: false is passed and the popup still opens.
    dynamic_cast<AnimatedPanel&>(*Nav::Panel()->ActiveView()).AllAnimationsFinished().Raise(false);
    EXPECT_EQ(Shown(), "A");
}

TEST_F(PopupTest, ASecondCloseDoesNotReachTheNextPopup) {
    popups.Register("A", NavigationType::Queue);
    popups.Register("A", NavigationType::Queue);
    ASSERT_EQ(Shown(), "A");
    popups.Close();
    RunFor(0.15);
    // Were this call applied to the second A, nothing would be left to show and "closed A" would
    // be noted twice.
    popups.Close();
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(std::ranges::count(Notes(), "closed A"), 1);

    // The same by a double tap on the close button.
    popups.Register("A", NavigationType::Queue);
    // Taken once, so that both taps land on the same spot whatever popup is active by then.
    const engine::Vec2 close = support::PlayerHand::CenterOf(popups.ActivePopupView()->CloseButton()->GetObject());
    hand.TapAt(close);
    RunFrames(2);
    hand.TapAt(close);
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(std::ranges::count(Notes(), "closed A"), 1);
}

TEST_F(PopupTest, ClosingDuringTheOpeningNeverReportsOpened) {
    Action completed;
    // The opening's done callback is kept instead of called, so the opening hangs until the test
    // ends it. The frames that follow give the manager time to start it and fill completed.
    popups.Register("A", NavigationType::Queue, [&](engine::Object&, Action done) { completed = std::move(done); });
    RunFrames(3);
    popups.CloseNow();
    completed();
    popups.Open("A");
    popups.Close();
    EXPECT_EQ(Shown(), "");
    EXPECT_THAT(Notes(), ElementsAre("opening A", "closing A", "closed A", "opening A", "closing A", "closed A"));
}

TEST_F(PopupTest, AnUnknownPopupDoesNotStallTheList) {
    popups.Register("Missing", NavigationType::Queue);
    popups.Register("A", NavigationType::Queue);
    popups.Register("Missing", NavigationType::Queue);
    EXPECT_EQ(CloseAll(), "A");
    EXPECT_TRUE(ScreenIsFree());
}

TEST_F(PopupTest, ARefusedOrNullRequestIsLoggedAndTheOthersStillOpen) {
    bool called = false;
    const auto plain = std::make_shared<PopupParams>("Gift", NavigationType::Queue);
    plain->OpenCallback = [&] { called = true; };
    plain->CloseCallback = [&](bool) { called = true; };

    popups.Register(plain);
    popups.Register(PopupParamsPtr{});
    popups.Register("A", NavigationType::Queue);
    popups.Register(std::make_shared<Gift>());
    EXPECT_EQ(popups.Open("Gift"), nullptr);
    EXPECT_EQ(CloseAll(), "AGift");
    // A refusal runs neither callback; the caller learns of it from the log or, with Open, from
    // the null result.
    EXPECT_FALSE(called);
    EXPECT_TRUE(ScreenIsFree());
    EXPECT_THAT(
        Logged(engine::LogChannel::Error),
        ElementsAre(HasSubstr("Gift cannot open"), HasSubstr("asked to show nothing"), HasSubstr("Gift cannot open")));

    // Nor do the other two managers take a null request.
    EXPECT_EQ(Nav::Overlay()->Open(OverlayParamsPtr{}), nullptr);
    EXPECT_EQ(Nav::Panel()->Open(PanelParamsPtr{}, PanelTransitionType::Slide), nullptr);
    Nav::Panel()->ChangePanel(PanelParamsPtr{});
    Nav::Panel()->ChangePanel(PanelParamsPtr{}, PanelTransitionType::Crossfade);
    RunFrames(3);
    EXPECT_TRUE(Nav::Panel()->CompareActiveContentType("MainMenuPanel"));
    // Logged keeps what was read before: the three errors above and one for each of the four null
    // requests make seven.
    EXPECT_EQ(Logged(engine::LogChannel::Error).size(), 7);
}

TEST_F(PopupTest, TheBackgroundGetsBackTheColourItHadWhenItWasShown) {
    engine::Image& background = *Find("Popups/Background").GetComponent<engine::Image>();
    const engine::Color tint{0.2F, 0.4F, 0.6F, 0.8F};
    background.SetColor(tint);
    popups.Register("A");
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(background.Color(), tint);
    // A colour set while the popup is up is not kept, as closing puts back the one read at the
    // showing.
    background.SetColor(engine::kBlack);
    TapClose();
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(ScreenIsFree());
    EXPECT_EQ(background.Color(), tint);

    // An undimmed popup leaves the one after it the dimming as it was.
    popups.Register(std::make_shared<PopupParams>("A", NavigationType::Queue, OpeningAnimation{}, false, false));
    popups.Register("B", NavigationType::Queue);
    EXPECT_EQ(Shown(), "A");
    EXPECT_FALSE(Find("Popups/Background").IsActiveSelf());
    TapClose();
    EXPECT_EQ(Shown(), "B");
    EXPECT_TRUE(Find("Popups/Background").IsActiveSelf());
    EXPECT_EQ(background.Color(), tint);
    TapClose();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(background.Color(), tint);
}

TEST_F(PopupTest, AnAsyncPopupAppearsOnceItsContentIsReady) {
    TapToOpen("Slow");
    RunFor(5);
    EXPECT_TRUE(Nav::Overlay()->CompareActiveContentType("LoadingOverlay"));
    EXPECT_FALSE(Slow().GetObject().IsActiveSelf());

    Slow().ready = true;
    EXPECT_EQ(CloseAll(), "Slow");
    EXPECT_FALSE(Nav::Overlay()->ActiveView());
    EXPECT_THAT(Notes(), ElementsAre("opening Slow", "opened Slow", "closing Slow", "closed Slow"));
}

TEST_F(PopupTest, ARefusedAsyncPopupMakesWayAndLeavesTheDimmingIntact) {
    Slow().allowed = false;
    TapToOpen("Slow");
    RunFor(1);
    // Neither "opened" nor "closing" is noted, since the popup was never shown.
    EXPECT_THAT(Notes(), ElementsAre("opening Slow", "closed Slow"));
    EXPECT_TRUE(ScreenIsFree());

    popups.Register("A");
    EXPECT_EQ(Shown(), "A");
    EXPECT_TRUE(Find("Popups/Background").IsActiveSelf());
    EXPECT_GT(Find("Popups/Background").GetComponent<engine::Image>()->Color().a, 0.5F);
}

TEST_F(PopupTest, AnAsyncPopupClosesUnseenAtItsDeadline) {
    // The 2 is the deadline in seconds: at 1.9 the popup is still opening, and at 2.5 it has
    // closed.
    popups.Register(std::make_shared<AsyncPopupParams>("Slow", 2));
    RunFor(1.9);
    EXPECT_THAT(Notes(), ElementsAre("opening Slow"));
    RunFor(0.6);
    EXPECT_THAT(Notes(), ElementsAre("closed Slow"));
    EXPECT_FALSE(Nav::Overlay()->ActiveView());

    Slow().ready = true;
    RunFor(1);
    EXPECT_THAT(Notes(), IsEmpty());
    EXPECT_FALSE(Slow().GetObject().IsActiveSelf());
    EXPECT_TRUE(ScreenIsFree());
}

TEST(StackQueueTest, IsJoinedAndLeftAtBothEnds) {
    StackQueue<int> list;
    list.Push(1);
    list.Push(2);
    list.Enqueue(3);
    // Push joins in front and Enqueue at the back, so the list reads 2, 1, 3. Dequeue takes from
    // the back, where 3 has just joined, and Pop from the front.
    EXPECT_EQ(list.Dequeue(), 3);
    EXPECT_EQ(list.Pop(), 2);
    EXPECT_EQ(list.Pop(), 1);
    // An empty list gives a zero value and does not throw.
    EXPECT_EQ(list.Pop(), 0);
}

} // namespace

} // namespace quendrix::navigation
