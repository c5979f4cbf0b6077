/*
 * Checks how panels and overlays open, change and close, by comparing the managers' events with
 * the expected order. The fixtures start recording in their constructors, so even the first event
 * is noted. Tests run a few frames or a set time between steps, since changes and animations take
 * effect over time. Many of them read the notes just to drop the events of the setup.
 */
#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "navigation/content/demo_views.h"
#include "navigation/navigation_fixture.h"

namespace quendrix::navigation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PanelTest : public NavigationTest {
public:
    // `panels` is declared further down, but members are initialised before this body runs, so the
    // reference is ready.
    PanelTest() { Record(panels); }

    PanelManager& panels = *Nav::Panel();
};

// Asking again for the shown panel does nothing, and a plain `Open` is refused while a panel is
// up. `ChangePanel` closes the old panel at once and opens the next some frames later. Popups are
// held back in between.
TEST_F(PanelTest, AChangeClosesOnePanelAndOpensTheNextAStepLater) {
    EXPECT_EQ(panels.Definitions().Count(), 0) << "screens are built when they are first asked for";
    panels.ChangePanel("MainMenuPanel");
    panels.ChangePanel("MainMenuPanel");
    EXPECT_EQ(panels.Open("QuestPanel"), nullptr);
    panels.ChangePanel("QuestPanel");
    EXPECT_THAT(Notes(), ElementsAre("opening MainMenuPanel", "opened MainMenuPanel", "closing MainMenuPanel",
                                     "closed MainMenuPanel"));
    EXPECT_FALSE(Nav::Popup()->ShouldOpenPopup());

    RunFrames(3);
    EXPECT_THAT(Notes(), ElementsAre("opening QuestPanel", "opened QuestPanel"));
    EXPECT_TRUE(Nav::Popup()->ShouldOpenPopup());
    EXPECT_FALSE(panels.PreviousPanelView()->GetObject().IsActiveSelf());
}

// With the time scale at 0 the fade has to run on unscaled time. The second change replaces the
// first, so InGamePanel never opens.
TEST_F(PanelTest, ACrossfadeSwapsPanelsBehindTheCoverEvenWhilePaused) {
    panels.Open("MainMenuPanel");
    engine::Time::SetTimeScale(0);
    Notes();
    panels.ChangePanel("InGamePanel", NavigationType::Queue, PanelTransitionType::Crossfade);
    panels.ChangePanel("QuestPanel", NavigationType::Queue, PanelTransitionType::Crossfade);
    // There is no active view between the close and the next open, and at that moment the cover
    // must be fully opaque.
    ASSERT_TRUE(RunUntil([&] { return !panels.ActiveView(); }));
    EXPECT_EQ(Find("Panels/Fade").GetComponent<engine::Image>()->Color().a, 1);
    Notes();

    RunFor(0.2);
    // The panel is opening behind the cover, and it counts as opened when the cover has cleared.
    EXPECT_THAT(Notes(), ElementsAre("opening QuestPanel"));
    RunFor(0.2);
    EXPECT_THAT(Notes(), ElementsAre("opened QuestPanel"));
    EXPECT_FALSE(Find("Panels/Fade").IsActiveSelf());
}

TEST_F(PanelTest, ASlideReportsAsItStarts) {
    engine::Object& panel = panels.Open("QuestPanel", NavigationType::Queue, PanelTransitionType::Slide)->GetObject();
    // The slide starts 1200 units from the resting place, which is y 0. The panel is reported as
    // opened in the first frames, long before it arrives.
    EXPECT_EQ(panel.LocalPosition().y, 1200);
    RunFrames();
    EXPECT_THAT(Notes(), ElementsAre("opening QuestPanel", "opened QuestPanel"));
    RunFor(1);
    EXPECT_EQ(panel.LocalPosition().y, 0);
    panels.Close();
    RunFrames();
    EXPECT_FALSE(panel.IsActiveSelf());
}

TEST_F(PanelTest, UnknownAndRepeatedNamesAreRefused) {
    EXPECT_EQ(panels.Open("Missing"), nullptr);
    EXPECT_THAT(Notes(), IsEmpty());
    // `Open` answers an unknown name with null and no events, while a direct lookup throws.
    EXPECT_THROW(panels.GetPanelView("Missing"), std::out_of_range);

    auto& view = Place<MyPanel>("{MyPanel: {}, active: false}");
    // The definition for "Winter" is not taken, and it does not use up the name either: the same
    // name can be added right after. Once it is in, adding it again throws.
    panels.AddDefinition("Seasonal", &view, "Winter");
    EXPECT_EQ(panels.Open("Seasonal"), nullptr);
    panels.AddDefinition("Seasonal", &view);
    EXPECT_THROW(panels.AddDefinition("Seasonal", &view), std::invalid_argument);
    EXPECT_EQ(panels.Open("Seasonal"), &view);

    auto& overlay = Place<MyOverlay>("{MyOverlay: {}, active: false}");
    // A lookup by type finds nothing until a view of that type has been added.
    EXPECT_THROW(Nav::Overlay()->GetDefinition<MyOverlay>(), std::out_of_range);
    Nav::Overlay()->AddDefinition("Mine", &overlay);
    EXPECT_EQ(&Nav::Overlay()->GetDefinition<MyOverlay>(), &overlay);
}

TEST_F(PanelTest, AViewAskedForWithoutItsOwnRecordStaysClosed) {
    struct Scored : PanelParamsOf<Scored> {
        Scored() : PanelParamsOf("Result") {}
        int goals = 3;
    };
    // Reads its record the way the game's result screens do.
    struct ResultPanel : MyPanel {
        // The cast to a reference in `Open` throws for a record of another class, so this has to
        // turn such a record down first.
        bool Accepts(const ContentParams& params) const override {
            return dynamic_cast<const Scored*>(&params) != nullptr;
        }
        void Open(const PanelParamsPtr& params) override {
            MyPanel::Open(params);
            goals = dynamic_cast<const Scored&>(*params).goals;
        }
        int goals = 0;
    };
    auto& view = Place("{active: false}").AddComponent<ResultPanel>();
    panels.AddDefinition("Result", &view);

    // A change by name alone carries a plain record, which the view does not accept. No panel
    // opens, no event is sent, and one error is logged.
    panels.ChangePanel("Result");
    RunFrames(3);
    EXPECT_FALSE(panels.ActiveView());
    EXPECT_FALSE(view.GetObject().IsActiveSelf());
    EXPECT_THAT(Notes(), IsEmpty());
    EXPECT_THAT(Logged(engine::LogChannel::Error),
                ElementsAre(::testing::HasSubstr("Result cannot open with a request of the class")));

    // A change that the next panel refuses keeps the shown one, and popups are not held back.
    panels.Open("MainMenuPanel");
    Notes();
    bool called = false;
    const auto plain = std::make_shared<PanelParams>("Result");
    // Both callbacks set the same flag, so a single check shows that a refused request calls
    // neither.
    plain->CloseCallback = [&](bool) { called = true; };
    plain->OpenCallback = [&] { called = true; };
    panels.ChangePanel(plain);
    panels.ChangePanel(std::make_shared<PanelParams>("Result"), PanelTransitionType::Crossfade);
    RunFrames(3);
    EXPECT_TRUE(panels.CompareActiveContentType("MainMenuPanel"));
    EXPECT_TRUE(Nav::Popup()->ShouldOpenPopup());
    EXPECT_THAT(Notes(), IsEmpty());
    EXPECT_FALSE(called);
    // One error from the change by name and two from the plain records make 3.
    EXPECT_EQ(Logged(engine::LogChannel::Error).size(), 3);

    // The right record opens the same view, so the refusals have left nothing blocked.
    panels.ChangePanel(std::make_shared<Scored>());
    RunFrames(3);
    EXPECT_EQ(panels.ActiveView().Get(), &view);
    EXPECT_EQ(view.goals, 3);
}

TEST_F(PanelTest, TheBackKeyClosesAPopupAloneAndQuitsTheMenuOnAQuickSecondPress) {
    panels.Open("MainMenuPanel");
    Nav::Popup()->Open("A");
    Nav::HandleEscapeButton();
    RunFor(0.5);
    EXPECT_FALSE(Nav::Popup()->ActiveView());

    // Closing the popup did not count, and a second later the window opens again.
    for (const double seconds : {1.0, 0.999}) {
        Nav::HandleEscapeButton();
        Clock().Advance(seconds);
    }
    EXPECT_FALSE(engine::Application::QuitRequested());
    // The second press in the loop came a full 1.0 seconds after the first, too late, so it
    // counted as a new first press. This one comes 0.999 seconds after that and quits.
    Nav::HandleEscapeButton();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(PanelTest, TheBackKeyQuitsTheMenuOfTheUpgradeTracksToo) {
    // The fixture has no such screen. It can still be added, since the manager has not yet been
    // asked for it.
    AddScreens("panels", {"NewUpgradeSystemMainMenuPanel"}, "template: ui/panel");
    panels.Open("NewUpgradeSystemMainMenuPanel");
    Nav::HandleEscapeButton();
    Clock().Advance(0.5);
    Nav::HandleEscapeButton();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

// The back key does nothing here: the panel stays, no event is sent, and no error is logged.
TEST_F(PanelTest, APanelWithNoWayHomeKeepsTheBackKeyToItself) {
    panels.Open("QuestPanel");
    Notes();
    Nav::HandleEscapeButton();
    RunFrames(3);
    EXPECT_TRUE(panels.CompareActiveContentType("QuestPanel"));
    EXPECT_THAT(Notes(), IsEmpty());
    EXPECT_THAT(Logged(engine::LogChannel::Error), IsEmpty());
}

TEST(PanelParamsTest, ACopyKeepsTheWholeRecordOrFails) {
    struct Scored : PanelParamsOf<Scored> {
        Scored() : PanelParamsOf("Result") {}
        int goals = 3;
    };
    // Inherits the copying of `Scored`, which would make a plain `Scored` and lose the rest. The
    // copy throws instead, so a class derived in this way needs a `PanelParamsOf` of its own.
    struct Sliced : Scored {};

    EXPECT_EQ(std::dynamic_pointer_cast<Scored>(Scored().CreateShallowCopy())->goals, 3);
    EXPECT_THROW(Sliced().CreateShallowCopy(), std::logic_error);
}

class OverlayTest : public NavigationTest {
public:
    OverlayTest() { Record(overlays); }

    // Gives -1 when the background is off, to tell that apart from a background that is on but
    // fully clear, which gives 0.
    float Dimming() const {
        const engine::Object& background = Find("Overlays/Background");
        return background.IsActiveSelf() ? background.GetComponent<engine::Image>()->Color().a : -1;
    }
    // The first wait lets the overlay finish opening, so that its close button takes the tap. The
    // second lets it finish closing.
    void TapClose(const std::string& contentType) {
        RunFor(0.4);
        Tap(overlays.GetOverlayView(contentType).CloseButton()->GetObject());
        RunFor(0.4);
    }

    OverlayManager& overlays = *Nav::Overlay();
};

TEST_F(OverlayTest, AnUndimmedInstantOverlayLeavesTheNextOneItsDimming) {
    overlays.Open(std::make_shared<OverlayParams>("LoadingOverlay", false, false, false));
    EXPECT_EQ(Dimming(), 0);
    overlays.ActiveOverlayView()->CloseOverlay();
    // An instant overlay has no "closing" event, since there is no animation between the request
    // and the end.
    EXPECT_THAT(Notes(), ElementsAre("opening LoadingOverlay", "opened LoadingOverlay", "closed LoadingOverlay"));

    overlays.Open("NoInternetOverlay");
    EXPECT_GT(Dimming(), 0.5F);
    TapClose("NoInternetOverlay");
    EXPECT_EQ(Dimming(), -1);
}

TEST_F(OverlayTest, TheBackgroundGetsBackTheColourItHadWhenItWasShown) {
    engine::Image& background = *Find("Overlays/Background").GetComponent<engine::Image>();
    const engine::Color tint{0.2F, 0.4F, 0.6F, 0.8F};
    background.SetColor(tint);

    overlays.Open(std::make_shared<OverlayParams>("LoadingOverlay", false, false, false));
    // With no dimming the background keeps its tint and just its alpha goes to 0. Closing brings
    // back the whole colour, with the alpha of 0.8.
    EXPECT_EQ(background.Color(), tint.WithAlpha(0));
    overlays.ActiveOverlayView()->CloseOverlay();
    EXPECT_EQ(background.Color(), tint);

    overlays.Open("NoInternetOverlay");
    EXPECT_EQ(background.Color(), tint);
    // A change made while the overlay is up is lost: closing restores the colour stored when the
    // background was shown, not this black.
    background.SetColor(engine::kBlack);
    TapClose("NoInternetOverlay");
    EXPECT_EQ(Dimming(), -1);
    EXPECT_EQ(background.Color(), tint);
}

TEST_F(OverlayTest, OnlyARequestRecordOpensOverAShownOverlay) {
    overlays.GetOverlayView("NoInternetOverlay"); // Built first, yet it must come out on top.
    const ContentBase* first = overlays.Open("LoadingOverlay");
    // A name alone is refused while an overlay is up, but a record with the same name opens on top
    // of it.
    EXPECT_EQ(overlays.Open("NoInternetOverlay"), nullptr);
    overlays.Open(std::make_shared<OverlayParams>("NoInternetOverlay"));
    EXPECT_TRUE(overlays.CompareActiveContentType("NoInternetOverlay"));

    // The tap lands on whatever lies on top, so this also shows that the second overlay is above
    // the first.
    TapClose("NoInternetOverlay");
    EXPECT_TRUE(first->GetObject().IsActiveSelf());
    TapClose("LoadingOverlay");
    EXPECT_FALSE(first->GetObject().IsActiveSelf()) << "the one left behind can still be closed";
}

} // namespace

} // namespace quendrix::navigation
