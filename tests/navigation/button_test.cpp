/*
 * Checks how buttons respond to presses, locks, animations and gates, by moving a simulated
 * pointer over objects built from YAML templates. Handlers write short notes, and a test compares
 * the notes gathered since it last read them. Reading clears them, so the order of taps and reads
 * matters. The gate tests add player stats, which they change while a button is on screen.
 */
#include "engine/ui/controls/button.h"

#include "engine/text/localization.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/network/internet_connection_controller.h"
#include "navigation/buttons/click_publishers.h"
#include "navigation/buttons/customizable_button_element.h"
#include "navigation/buttons/gated_buttons.h"
#include "navigation/buttons/view_trigger_button.h"
#include "navigation/elements/button_element.h"
#include "navigation/navigation_fixture.h"
#include "stats/player_stats.h"

namespace quendrix::navigation {
namespace {

using engine::Input;
using stats::PlayerStats;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds to the navigation fixture a button that notes "click" for each click it reports.
class ButtonTest : public NavigationTest {
public:
    // `more` lands inside the braces of the template, so it has to be written as YAML pairs. With
    // nothing in it the trailing comma is still valid YAML.
    ButtonElement& PlaceButton(const std::string& more = "") {
        auto& button = Place<ButtonElement>("{template: ui/button, " + more + "}");
        button.Clicked().Subscribe(this, [this] { Note("click"); });
        return button;
    }
    // Drops older notes first, so the answer is about this tap alone. The notes of the tap are
    // used up as well.
    bool Clicks(ButtonElement& button) {
        Notes();
        Tap(button.GetObject());
        return !Notes().empty();
    }
};

TEST_F(ButtonTest, AClickMustEndOnTheButton) {
    ButtonElement& button = PlaceButton();
    const engine::Vec2 on = hand.CenterOf(button.GetObject());
    const engine::Vec2 off = on + engine::Vec2(0, 200);
    // Presses on the button, follows `path`, calls `meanwhile` while the pointer is still down,
    // and lets go at the last point. `path` must not be empty. The 0.3 seconds let the face come
    // back up before the next press.
    const auto press = [&](std::vector<engine::Vec2> path, const Action& meanwhile) {
        Input::QueuePointerDown(on);
        for (const engine::Vec2& point : path) {
            Input::QueuePointerMove(point);
            RunFrames();
        }
        meanwhile();
        Input::QueuePointerUp(path.back());
        RunFor(0.3);
        return Notes();
    };
    const engine::Vec3 rest = button.GetObject().Find("$Face")->LocalPosition();

    EXPECT_THAT(press({on}, [] {}), ElementsAre("click"));
    EXPECT_THAT(press({off}, [] {}), IsEmpty());
    // Leaving the button does not cancel the press, as long as the pointer is back on it at the
    // end.
    EXPECT_THAT(press({off, on}, [] {}), ElementsAre("click"));
    EXPECT_THAT(press({on}, [&] { button.SetInteractable(false); }), IsEmpty());
    // Undoes the last case, so that the next one is about `SetEnable` alone.
    button.SetInteractable(true);
    EXPECT_THAT(press({on}, [&] { button.SetEnable(false); }), IsEmpty());
    EXPECT_EQ(button.GetObject().Find("$Face")->LocalPosition(), rest) << "the face came up after every press";
}

TEST_F(ButtonTest, AQuickTapShowsTheWholePress) {
    ButtonElement& button = PlaceButton();
    const auto& face = *button.GetObject().Find("$Face")->GetComponent<engine::Image>();
    const float rest = face.GetObject().LocalPosition().y;
    const engine::Color color = face.Color();
    Tap(button.GetObject());
    // The tap is already over here, so the face has to go down at least 9 units after the release.
    // A press that followed the pointer alone could be too short to see.
    EXPECT_TRUE(RunUntil([&] { return face.GetObject().LocalPosition().y <= rest - 9; }, 0.2));
    RunFor(0.2);
    EXPECT_EQ(face.GetObject().LocalPosition().y, rest);
    EXPECT_EQ(face.Color(), color);
}

// Locks are kept by key. The second "offline" adds nothing, so one release is enough for it, and
// `SetEnable(true)` with no key leaves both named locks in place. After "offline" is released
// "level" still holds, and the button opens when that goes too.
TEST_F(ButtonTest, ALockUnderTwoKeysNeedsBothReleased) {
    ButtonElement& button = PlaceButton();
    const engine::Object& mask = *button.GetObject().Find("$FaceMask");
    button.SetEnable(false, "offline");
    button.SetEnable(false, "offline");
    button.SetEnable(false, "level");
    button.SetEnable(true);
    button.SetEnable(true, "offline");
    EXPECT_FALSE(Clicks(button));
    EXPECT_TRUE(mask.IsActiveSelf());

    button.SetEnable(true, "level");
    EXPECT_TRUE(Clicks(button));
    EXPECT_FALSE(mask.IsActiveSelf());
}

// The hide starts before the show has ended, so the show never reports and the list holds a single
// false. The object stays active until the hide has played out, which is why `IsActive` is still
// true right after the call.
TEST_F(ButtonTest, ReportsOnlyTheAnimationThatEndsAndTakesNoPressMeanwhile) {
    ButtonElement& button = PlaceButton();
    std::vector<bool> reported;
    button.ActivationStatusChanged().Subscribe(this, [&](bool active) { reported.push_back(active); });
    button.SetActive(true);
    EXPECT_FALSE(Clicks(button));
    button.SetActive(false);
    EXPECT_TRUE(button.IsActive());
    RunFor(0.4);
    EXPECT_FALSE(button.IsActive());
    EXPECT_THAT(reported, ElementsAre(false));
}

TEST_F(ButtonTest, AnInstantShowOverrulesAnAnimatedHide) {
    ButtonElement& button = PlaceButton();
    // The show comes once in the middle of the hide, at 0.1 seconds, and once after it has ended,
    // at 0.5.
    for (const double seconds : {0.1, 0.5}) {
        button.SetActive(false);
        RunFor(seconds);
        button.ClearActiveLocks();
        // Leaves time for a hide that was not cancelled to shrink the button again.
        RunFor(0.5);
        EXPECT_EQ(button.Container()->LocalScale(), engine::Vec3(1));
        EXPECT_TRUE(Clicks(button));
    }
}

TEST_F(ButtonTest, PublishesClicksOnlyIfSomeoneListenedWhenItWasCreated) {
    // Created before anyone subscribes, so its tap makes no "sound", though there is a listener by
    // then. The three taps therefore give two sounds.
    engine::Object& early = Place("{template: ui/button, rect: {position: [0, 400]}}");
    ButtonClickPublisherBehaviour::ButtonClicked().Subscribe(this, [this] { Note("sound"); });
    ScreenBlockerBehaviour::BlockScreen().Subscribe(
        this, [this](ScreenBlockType type) { Note(std::to_string(static_cast<int>(type))); });
    Tap(early);
    Tap(Place("{template: ui/plain_button, rect: {position: [0, -400]}}"));
    // The two block types in the list reach the listener as one event with one combined number, so
    // "10" is noted once.
    Tap(Place(R"({template: ui/button,
                  ScreenBlockerBehaviour: {buttonElement: ., screenBlockType: [until-popup-open, until-ad-start]}})"));
    EXPECT_THAT(Notes(), ElementsAre("sound", "sound", "10"));
}

TEST_F(ButtonTest, ASelfDisablerIgnoresADoubleTapAndThenWorksAgain) {
    ButtonClickPublisherBehaviour::ButtonClicked().Subscribe(this, [this] { Note("click"); });
    engine::Object& button = Place("{template: ui/plain_button, SelfDisablerButtonElement: {}}");
    Tap(button);
    Tap(button);
    EXPECT_THAT(Notes(), ElementsAre("click"));
    // The button is off for a short while after a click. The second tap fell in that time, and
    // 0.35 seconds are enough for it to pass.
    RunFor(0.35);
    Tap(button);
    EXPECT_THAT(Notes(), ElementsAre("click"));
}

TEST_F(ButtonTest, ThePlayButtonsWavesRestWhileItIsHeld) {
    engine::Object& button = Place("template: ui/play_button");
    // Watches for up to 2 seconds for the wave to become visible. A false means that it stayed
    // clear all that time, so one moment between two waves is not taken for rest.
    const auto waving = [&, &wave = *button.Find("$Wave1")->GetComponent<engine::Image>()] {
        return RunUntil([&] { return wave.Color().a > 0; }, 2);
    };
    EXPECT_TRUE(waving());
    hand.Press(button);
    EXPECT_FALSE(waving());
    hand.Release();
    EXPECT_TRUE(waving());
}

TEST_F(ButtonTest, AButtonThatPopsInTakesNoClickUntilItHas) {
    // `Place` has already run frames when it returns, so the first check finds the button with its
    // animation under way.
    auto& button = Place<engine::Button>(R"({template: ui/plain_button, ViewTriggerAnimationElement: {},
        ActivationScaleAnimationBehaviour: {animationTarget: ., defaultScale: 1}})");
    EXPECT_FALSE(button.IsInteractable());
    RunFor(0.4);
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_EQ(button.GetObject().LocalScale(), engine::Vec3(1));
}

// A trigger with `viewType: panel` goes to the panels, and one that names no type goes to the
// popups. Only the change of panel gives the host a record to return to, and it is that of the
// panel that was left.
TEST_F(ButtonTest, AViewTriggerOpensItsScreen) {
    Nav::Panel()->Open("MainMenuPanel");
    ViewTriggerButton::ViewTriggerClicked().Subscribe(this, [this](const std::string& type) { Note(type); });
    Tap(Place("{template: ui/button, ViewTriggerButton: {contentType: QuestPanel, viewType: panel}}"));
    Tap(Place("{template: ui/plain_button, ViewTriggerButton: {contentType: A}}"));
    RunFor(0.5);
    EXPECT_THAT(Notes(), ElementsAre("QuestPanel", "A"));
    EXPECT_TRUE(Nav::Panel()->CompareActiveContentType("QuestPanel"));
    EXPECT_TRUE(Nav::Popup()->CompareActiveContentType("A"));
    ASSERT_EQ(host->returnPanels.size(), 1U);
    EXPECT_EQ(host->returnPanels[0]->ContentType, "MainMenuPanel");
}

TEST_F(ButtonTest, ACustomisedButtonKeepsItsColourAndDropsItsAction) {
    ButtonElement& button =
        PlaceButton("CustomizableButtonElement: {buttonText: $Label, fillImage: $Face, borderImage: $Lip}");
    auto& custom = *button.GetComponent<CustomizableButtonElement>();
    // The alpha of 0.5 is not kept: the colour reads back as opaque. The border gets the same
    // colour at 0.7 of its brightness, so red 1 becomes 0.7.
    custom.SetColor({1, 0, 0, 0.5F});
    const engine::Token action = custom.AddCustomAction([this] { Note("action"); });
    Tap(button.GetObject());
    // The token takes away the added action alone, and the button's own click goes on.
    custom.ClearCustomAction(action);
    Tap(button.GetObject());
    // Lets the press animation end before the colours are read.
    RunFor(0.3);
    EXPECT_THAT(Notes(), ElementsAre("click", "action", "click"));
    EXPECT_EQ(custom.Color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(button.GetObject().Find("$Lip")->GetComponent<engine::Image>()->Color(), (engine::Color{0.7F, 0, 0, 1}));
}

class NeedsLevelFive final : public LevelRequiredButtonBehaviour {
    int LevelRequirement() const override { return 5; }
};

// Adds the stats that the gates and the name field read.
class GateTest : public ButtonTest {
public:
    GateTest() {
        // A template can name a component after its type has been registered, so this comes before
        // any button is placed.
        Types().Add<NeedsLevelFive>();
        auto& table = engine::State<stats::StatTable>();
        table.Set("Level", std::make_shared<stats::IntStat>(1, 100, 3));
        table.Set("PlayerName", std::make_shared<stats::StringStat>("ROOKIE"));
        table.Set("Deadline", std::make_shared<stats::DateStat>());
        PlayerStats::Initialize(table);
    }

    static engine::Label& LabelOf(ButtonElement& button) {
        return *button.GetObject().GetComponentInChildren<engine::Label>();
    }
};

TEST_F(GateTest, TheConnectionGateFollowsTheMonitor) {
    ButtonElement& button = PlaceButton("InternetRequiredButtonBehaviour: {buttonElement: ., noInternetIcon: $Icon}");
    EXPECT_FALSE(Clicks(button));
    EXPECT_TRUE(button.GetObject().Find("$Icon")->IsActiveSelf());
    // The button is not placed again, so the gate must follow the change by itself.
    foundation::InternetConnectionController::SetHasConnection(true);
    EXPECT_TRUE(Clicks(button));
    EXPECT_FALSE(button.GetObject().Find("$Icon")->IsActiveSelf());
}

TEST_F(GateTest, AConnectionGateAddedByCodeMakesItsOwnIcon) {
    // Starts inactive, so the gate is added and validated before the button is first shown.
    engine::Object& button = Place("{template: ui/button, active: false}");
    button.AddComponent<InternetRequiredButtonBehaviour>().Validate();
    button.SetActive(true);
    EXPECT_TRUE(button.Find("NoInternetIcon")->IsActiveSelf());
}

TEST_F(GateTest, TheLevelGateOpensAtItsLevel) {
    ButtonElement& button = PlaceButton("NeedsLevelFive: {buttonElement: ., requiredLevelText: $Label}");
    const engine::Label& label = LabelOf(button);
    // One level short keeps the gate shut, with the 5 from `LevelRequirement` in the label. At
    // exactly 5 it opens and the label goes away.
    PlayerStats::Set("Level", 4);
    EXPECT_FALSE(Clicks(button));
    EXPECT_THAT(label.Text(), ::testing::HasSubstr("5"));
    PlayerStats::Set("Level", 5);
    EXPECT_TRUE(Clicks(button));
    EXPECT_FALSE(label.GetObject().IsActiveSelf());
}

TEST_F(GateTest, TheTimerGateCountsDownOnTheCalendar) {
    // The fake host gives this value for whatever key it is asked, so "hours" means half an hour.
    // It has to be set before the button is placed.
    host->remoteFloat = 0.5F;
    ButtonElement& button = PlaceButton(R"(TimerEnablerButtonBehaviour:
        {button: ., remainingTimeText: $Label, timerEndDateKey: Deadline, timerDurationKey: hours})");
    EXPECT_FALSE(Clicks(button));
    // The frames run so far have used up a little of the 30 minutes, so the clock shows 00:29:59.
    EXPECT_EQ(LabelOf(button).Text(), "00:29:59");
    // 30 * 60 is the same half hour in seconds, so the deadline has passed.
    RunFrames(1, 30 * 60);
    EXPECT_TRUE(Clicks(button));
}

TEST_F(GateTest, ATypedNameIsCleanedAndAShortOneRefused) {
    auto& field = Place<engine::TextField>(
        "{template: ui/text_field, PlayerNameElement: {playerName: ., placeholderText: ./Placeholder}}");
    // Replaces the text as a player would, and checks that the field shows the stored name whether
    // the new one was taken or refused.
    const auto type = [&](const std::string& text) {
        Tap(field.GetObject());
        field.SetText("");
        Input::QueueText(text);
        Input::QueueKey(engine::Key::Enter);
        RunFrames();
        EXPECT_EQ(field.Text(), PlayerStats::Get<std::string>("PlayerName"));
        return field.Text();
    };
    // Without the emoji two letters are left, which is too short, so the old name comes back. In
    // the next case the spaces go as well, and the three letters of "ali" are enough.
    EXPECT_EQ(type("ab\U0001F600"), "ROOKIE");
    EXPECT_EQ(type(" ali\U0001F600 "), "ALI");
    engine::Localization::SetLanguageCode("tr");
    // Capitals follow the language: in Turkish a small i becomes a capital with a dot, U+0130.
    EXPECT_EQ(type("ali"), "AL\u0130");
}

} // namespace

} // namespace quendrix::navigation
