/*
 * Places small interface templates, written inline or kept as assets, into a running scene and
 * checks their state after a given time. Where steps repeat, the samples fall halfway between two
 * changes, so a frame more or less does not alter the answer. Events and callbacks write notes or
 * build strings, which shows the order and number of calls as well as the end state.
 */
#include "engine/assets/assets.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/toggle.h"
#include "navigation/animations/giftbox_animation_behaviour.h"
#include "navigation/animations/swap_animation_behaviour.h"
#include "navigation/badges/notification_element.h"
#include "navigation/elements/element_behaviour.h"
#include "navigation/kiv_number.h"
#include "navigation/layout/layout_behaviour.h"
#include "navigation/navigation_fixture.h"
#include "navigation/tabs/dropdown_menu_element.h"
#include "navigation/tabs/tab_control.h"

namespace quendrix::navigation {
namespace {

using engine::Label;
using engine::Object;
using ::testing::ElementsAre;

// The condition always holds, so a badge is hidden here only when the test switches it off.
class Badge final : public NotificationElement {
    bool CheckCondition() override { return true; }
};

// Not clickable by its own answer, so a pulse can come only from the value passed to StateChanged.
class Offer final : public engine::Component, public IRewardedButton {
public:
    bool IsClickable() const override { return false; }
    engine::Event<bool>& StateChanged() override { return _stateChanged; }

private:
    engine::Event<bool> _stateChanged;
};

using WidgetTest = NavigationTest;

TEST_F(WidgetTest, EveryTemplateOfTheKitLoadsAndRuns) {
    const std::vector<std::string> names = engine::Assets::List("ui");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_NO_THROW(Place("template: " + name).Destroy()) << name;
    }
}

TEST_F(WidgetTest, ShownBadgesTakeTurns) {
    Types().Add<Badge>();
    Object& menu = Place(R"(
        NotificationElementsAnimationController: {notificationElements: [./A, ./B, ./C], stepCount: 2, switchAnimationDelay: 0.5}
        children:
          - {template: ui/badge, name: A, Badge: {animator: ., notificationImage: .}}
          - {template: ui/badge, name: B, Badge: {animator: ., notificationImage: .}}
          - {template: ui/badge, name: C, Badge: {animator: ., notificationImage: .}})");
    std::string pulses;
    for (Badge* badge : menu.GetComponentsInChildren<Badge>()) {
        badge->Animator().AnimationStepCompleted().Subscribe(this, [&, badge] { pulses += badge->GetObject().Name(); });
    }
    menu.Find("B")->GetComponent<Badge>()->SetActive(false, "condition");
    RunUntil([&] { return pulses.size() == 6; });
    // A badge pulses twice, as stepCount says, and then the turn passes on. B is off and skipped,
    // so after C it is A again.
    EXPECT_EQ(pulses, "AACCAA");
    EXPECT_FALSE(menu.Find("B")->GetComponent<engine::Image>()->IsEnabled());
    EXPECT_EQ(menu.Find("C")->LocalScale(), engine::Vec3(1));
}

TEST_F(WidgetTest, AnOfferPulsesOnlyWhileItCanBeClicked) {
    Types().Add<Offer>();
    Object& button = Place("{Offer: {}, ButtonPulseAnimationBehaviour: {animationTarget: .}}");
    RunFor(0.5);
    EXPECT_EQ(button.LocalScale().x, 1);
    button.GetComponent<Offer>()->StateChanged().Raise(true);
    RunFor(0.5);
    EXPECT_GT(button.LocalScale().x, 1.05F);
}

TEST_F(WidgetTest, AnExaggeratedShowOvershootsAndSettles) {
    auto& element = Place<ElementBehaviour>(R"(
        ElementBehaviour: {container: ./Box}
        ActivationScaleExaggeratedAnimationBehaviour: {animationTarget: ./Box, defaultScale: 2, scaleIncreased: 3}
        children: [{name: Box, active: false}])");
    element.ActivationStatusChanged().Subscribe(this,
                                                [&] { Note(fmt::format("{}", element.Container()->LocalScale().x)); });
    element.SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return element.Container()->LocalScale().x >= 3; }, 0.2));
    RunFor(0.4);
    // The event comes once the box has settled, so the one note reads the default scale of 2 and
    // not the peak of 3.
    EXPECT_THAT(Notes(), ElementsAre("2"));
}

TEST_F(WidgetTest, ASwapExchangesItsElementsRolesAndPlaces) {
    auto& swap = Place<SwapTextAnimationBehaviour>(R"(
        SwapTextAnimationBehaviour: {primaryElement: ./A, secondaryElement: ./B}
        children: [{name: A, Label: {}}, {name: B, Label: {}, rect: {anchor: center, position: [0, 80]}}])");
    // Every run exchanges the roles, so the names alternate from B on. The places go with the
    // roles: whichever element is primary ends at 0 and the other at 80.
    for (const char* next : {"B", "A", "B"}) {
        swap.Run(
            0.1F, [&] { Note(swap.PrimaryElement().GetObject().Name()); }, false);
        RunFor(0.2);
        EXPECT_THAT(Notes(), ElementsAre(next));
        EXPECT_EQ(swap.PrimaryElement().GetObject().LocalPosition().y, 0);
        EXPECT_EQ(swap.SecondaryElement().GetObject().LocalPosition().y, 80);
    }
}

TEST_F(WidgetTest, LoadingDotsCountAndStartOver) {
    auto& dots = Place<Label>("template: ui/loading_dots");
    // Puts the samples in the middle of the half-second steps: 0.25 reads no dot, 0.75 one, 1.75
    // three, and 2.25 none again.
    RunFor(0.25);
    for (const char* expected : {"", ".", "..", "...", ""}) {
        EXPECT_EQ(dots.Text(), expected);
        RunFor(0.5);
    }
}

TEST_F(WidgetTest, TheGiftBoxOpensOnceEachTimeAndPutsItselfAway) {
    auto& gift = Place<GiftboxAnimationBehaviour>("template: ui/giftbox");
    for (int opening = 1; opening <= 2; ++opening) {
        // Show has to undo the last opening: when the second pass begins, the confetti is still on
        // and the box hidden.
        gift.Show();
        RunFor(0.2);
        EXPECT_FALSE(gift.GetObject().Find("Confetti")->IsActiveSelf());
        EXPECT_EQ(gift.GetObject().Find("$Lid")->LocalPosition(), gift.GetObject().Find("$Base")->LocalPosition());
        gift.StartAnimation([this] { Note("open"); });
        RunFor(3);
        EXPECT_THAT(Notes(), ElementsAre("open"));
        // The host's counter runs on over both passes, so one vibration for an opening gives 1 and
        // then 2.
        EXPECT_EQ(host->vibrations, opening);
        EXPECT_TRUE(gift.GetObject().Find("Confetti")->IsActiveSelf());
        EXPECT_FALSE(gift.GetObject().Find("Box")->IsActiveSelf());
    }
}

TEST_F(WidgetTest, ChristmasWinsOverHalloween) {
    for (const auto& [christmas, halloween, shown] :
         {std::tuple{false, false, "Plain"}, {false, true, "Bats"}, {true, true, "Snow"}}) {
        // The flags must be set before the tree is placed, as no frame runs between placing it and
        // checking its children.
        host->christmas = christmas;
        host->halloween = halloween;
        for (const Object* child : Place(R"(
                ThemeEnabler: {newYearTransform: ./Snow, halloweenTransform: ./Bats, originalTransform: ./Plain}
                children: [{name: Snow}, {name: Bats}, {name: Plain}])")
                                       .Children()) {
            EXPECT_EQ(child->IsActiveSelf(), child->Name() == shown);
        }
    }
}

TEST_F(WidgetTest, ABulbBlinksAfterItsDelay) {
    Object& bulb = Place(R"(
        NewYear_LightbulbElement: {litBulbImage: ./Lit, initialDelay: 1, interval: 1}
        children: [{name: Lit, active: false, Image: {}}])");
    // Samples fall at 0.5, 1.5, 2.5 and 3.5 seconds, between the changes at 1, 2 and 3.
    RunFor(0.5);
    for (const bool lit : {false, true, false, true}) {
        EXPECT_EQ(bulb.Find("Lit")->IsActiveSelf(), lit);
        RunFor(1);
    }
}

TEST_F(WidgetTest, TabsShowOnePageAndCanBeRebuilt) {
    auto& tabs = Place<TabControl>("template: ui/tabs");
    const engine::Template page = MakeTemplate("Label: {}");
    std::vector<engine::Ref<Label>> pages = tabs.Initialize<Label>(3, page);
    // Takes pages by reference, so it still works after the list is replaced below. The frames let
    // a selection take effect before the marks are read.
    const auto shown = [&] {
        RunFrames(3);
        std::string marks;
        for (const auto& label : pages) {
            marks += label->GetObject().IsActiveSelf() ? 'X' : '-';
        }
        return marks;
    };
    EXPECT_EQ(shown(), "X--");
    Tap(tabs.GetTabItems()[2]->GetObject());
    EXPECT_EQ(shown(), "--X");
    EXPECT_EQ(tabs.GetActiveTab(), 2);
    EXPECT_FALSE(tabs.GetTabItems()[2]->Toggle().IsInteractable());
    // With three tabs, 7 is out of range and falls back to the first.
    tabs.SelectTab(7);
    EXPECT_EQ(shown(), "X--");

    tabs.Clear();
    pages = tabs.Initialize<Label>(2, page);
    tabs.SelectTab(1);
    EXPECT_EQ(shown(), "-X");
    // Entries left over from the first set would raise the count above 3.
    EXPECT_EQ(tabs.GetObject().Find("Row")->ChildCount(), 3);

    // Entry 1 is active, and taking out entry 0 moves it to index 0. Enabling puts the other one
    // behind it, so the active index stays 0.
    tabs.DisableEntry(0);
    tabs.EnableAllEntries();
    EXPECT_EQ(tabs.GetActiveTab(), 0) << "the disabled entry came back as the last";
}

TEST_F(WidgetTest, ADropdownIgnoresClicksWhileSlidingAndClosesForAPopup) {
    Object& menu = Place(R"(
        DropdownMenuElement: {dropdownButton: ./Gear, buttonsContainer: ./Item, buttons: [./Item], changeAmount: [0, -200]}
        children: [{template: ui/plain_icon_button, name: Item}, {template: ui/icon_button, name: Gear}])");
    const auto settledY = [&] {
        RunFor(0.7);
        return menu.Find("Item")->LocalPosition().y;
    };
    Tap(*menu.Find("Gear"));
    // Comes while the first slide is running. Were it heeded, the menu would turn back and settle
    // at 0.
    Tap(*menu.Find("Gear"));
    EXPECT_EQ(settledY(), -200);
    Tap(*menu.Find("Item"));
    EXPECT_EQ(settledY(), 0);

    Nav::Popup()->Open("A");
    RunFor(0.2);
    // Called directly, so the result does not depend on whether a tap gets past the popup.
    menu.GetComponent<DropdownMenuElement>()->OnClick();
    EXPECT_EQ(settledY(), 0);
}

TEST_F(WidgetTest, ANumberCountsThroughItsChangesAndHurriesWhenTheyPileUp) {
    auto& label = Place<Label>("Label: {}");
    KivNumber number(&label, 1.5F, 0.5F, 1);
    number.AnimationFinished().Subscribe(this, [&] { Note(label.Text()); });
    const auto framesToFinish = [&] {
        int frames = 0;
        // The test itself calls Update after each frame to move the number on. The limit ends the
        // count if a change never does.
        for (; number.InChange() && frames < 1000; ++frames) {
            RunFrames();
            number.Update();
        }
        return frames;
    };
    number.ChangeTo(1000);
    EXPECT_NEAR(framesToFinish(), 90, 1);
    number.ChangeTo(1000);
    // A change to the value already shown is over in a single frame, but still raises the event,
    // hence the second "1,000" in the notes.
    EXPECT_EQ(framesToFinish(), 1);
    for (int change = 0; change < 3; ++change) {
        number.Add(-100);
    }
    EXPECT_EQ(number.Current(), 700);
    // At 60 frames a second, 1.5 seconds make the 90 frames above, and three such changes would
    // need 270. Hurried, two of them take half a second each, 30 frames, and the other just a few.
    EXPECT_NEAR(framesToFinish(), 3 + 30 + 30, 3);

    number.ChangeTo(5);
    number.ClearAllAnimations();
    EXPECT_EQ(label.Text(), "5");
    // Three changes in a row raise the event once, at 700, and the cleared change to 5 raises
    // none.
    EXPECT_THAT(Notes(), ElementsAre("1,000", "1,000", "700"));
}

TEST_F(WidgetTest, ALayoutSwitchesAndFindsOnlyItsOwnObjects) {
    Object& menu = Place(R"(
        LayoutBehaviour:
          layouts:
            0: {quest: {object: ./A}, hint: {object: ./B, defaultActive: false}}
            1: {quest: {object: ./C}}
        children: [{name: A, active: false, children: [{name: Text, Label: {}}]}, {name: B}, {name: C}])");
    const auto& layouts = *menu.GetComponent<LayoutBehaviour>();
    layouts.ActivateLayout(0);
    // C belongs to layout 1 alone and keeps its state, as activating layout 0 touches only what
    // that layout lists.
    EXPECT_TRUE(menu.Find("A")->IsActiveSelf() && !menu.Find("B")->IsActiveSelf() && menu.Find("C")->IsActiveSelf());

    engine::Ref<Label> label;
    // The label sits on a child of A, so it is found only when the last argument lets the search
    // go into children.
    EXPECT_FALSE(layouts.FillLayoutObjectReference(0, "quest", label));
    EXPECT_TRUE(layouts.FillLayoutObjectReference(0, "quest", label, true));
    EXPECT_FALSE(layouts.FillLayoutObjectReference(1, "hint", label, true));
    EXPECT_TRUE(label);
    EXPECT_THROW(layouts.ActivateLayout(2), std::out_of_range);
}

TEST_F(WidgetTest, ALanguageChangesOnlyWhatItNames) {
    Object& root = Place(R"(
        LocalizedObjectPositioner: {object: ./Mark, originalPosition: ., localizedPositions: {de: ./Aside}}
        Label: {fontSize: 40}
        LocalizedTextElement: {localizationParameters: {tr: {fontSize: 36}, de: {alignment: left}}}
        children: [{name: Mark}, {name: Aside, position: [50, 0, 0]}])");
    const auto look = [&](const char* language) {
        engine::Localization::SetLanguageCode(language);
        const Label& label = *root.GetComponent<Label>();
        return std::tuple(label.FontSize(), label.Alignment(), root.Find("Mark")->LocalPosition().x);
    };
    // The order matters, since a language has to undo what the one before it changed. From tr to
    // de the size goes back from 36 to 40, and en, which names nothing, brings back the alignment
    // and the position.
    EXPECT_EQ(look("tr"), std::tuple(36, engine::Alignment::Center, 0));
    EXPECT_EQ(look("de"), std::tuple(40, engine::Alignment::Left, 50));
    EXPECT_EQ(look("en"), std::tuple(40, engine::Alignment::Center, 0));
}

} // namespace

} // namespace quendrix::navigation
