/*
 * Drives buttons, toggles, a slider and a text field through a simulated hand and checks what they
 * report and how they move their parts. Each test shows a scene, subscribes to a control's event
 * and then taps, types or sets values. The cases centre on interruptions: a control disabled,
 * hidden or left in the middle of a press or an edit.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "engine/values/strings.h"
#include "ui_test.h"

namespace quendrix::engine {
namespace {

using testing::ElementsAre;
using ControlsTest = UiTest;

TEST_F(ControlsTest, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    Show("- {name: Group, CanvasGroup: {}, children: [{name: Go, Image: {}, Button: {}}]}");
    int clicks = 0;
    Get<Button>("Go").Clicked().Subscribe(this, [&] { ++clicks; });
    hand.Tap("Go");
    EXPECT_EQ(clicks, 1);

    Get<CanvasGroup>("Group").SetInteractable(false);
    hand.Tap("Go");
    Get<CanvasGroup>("Group").SetInteractable(true);
    hand.Press("Go");
    // The press began while the button was interactable, but the state at the release counts too,
    // so no click follows.
    Get<Button>("Go").SetInteractable(false);
    hand.Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AButtonHiddenWhilePressedComesBackUp) {
    Show("- {name: Go, Button: {face: ./Face}, children: [{name: Face, rect: {}, Image: {}}]}");
    hand.Press("Go");
    // The second number of a box is its distance from the top: a pressed face sits 8 units lower.
    EXPECT_EQ(BoxOf("Face")[1], 8);
    // Hiding the button has to undo the press at once, because the release that follows no longer
    // finds it.
    Named("Go").SetActive(false);
    hand.Release();
    EXPECT_EQ(BoxOf("Face")[1], 0);
    EXPECT_EQ(Get<Button>("Go").Tint(), kWhite);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    Show(R"(
- name: Tabs
  ToggleGroup: {}
  children:
  - {name: A, rect: {anchor: left, size: 99}, Image: {}, Toggle: {group: .., isOn: true, shownWhenOn: [$Page]}}
  - {name: B, rect: {anchor: right, size: 99}, Image: {}, Toggle: {group: ..}}
- {name: Page, active: false})");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        Get<Toggle>(name).ValueChanged().Subscribe(
            this, [&, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    }
    // A starts on, so showing the scene has already switched Page on.
    EXPECT_TRUE(Named("Page").IsActiveSelf());

    hand.Tap("B");
    hand.Tap("B");
    // The old toggle goes off before the new one comes on. The second tap on B reports nothing,
    // since the group keeps its one toggle on.
    EXPECT_THAT(changes, ElementsAre("A off", "B on"));
    EXPECT_FALSE(Named("Page").IsActiveSelf());
    EXPECT_EQ(Get<ToggleGroup>("Tabs").ActiveToggle(), &Get<Toggle>("B"));

    // Outside a group nothing holds the toggle on, so the next tap may turn it off.
    Get<Toggle>("B").SetGroup(nullptr);
    hand.Tap("B");
    EXPECT_FALSE(Get<Toggle>("B").IsOn());
}

TEST_F(ControlsTest, ASliderStretchesItsFill) {
    Show("- {name: Bar, Slider: {fill: ./Fill, value: 1, maxValue: 4}, children: [{name: Fill, rect: {}}]}");
    // 1 of 4 is a quarter of the 1080 wide bar.
    EXPECT_EQ(BoxOf("Fill"), (Box{0, 0, 270, 1920}));
    // The value is held to the maximum of the moment, 4, and not remembered as 9: after the
    // maximum rises to 8 the fill covers 4/8, or 540.
    Get<Slider>("Bar").SetValue(9);
    Get<Slider>("Bar").SetMaxValue(8);
    EXPECT_EQ(BoxOf("Fill"), (Box{0, 0, 540, 1920}));
}

class TextFieldTest : public UiTest {
protected:
    TextFieldTest() {
        Show(R"(
- name: Field
  rect: {size: 200}
  Image: {}
  TextField: {label: ./Text, placeholder: ./Hint, characterLimit: 4}
  children: [{name: Text, Label: {}}, {name: Hint, Label: {text: Name}}])");
        Get<TextField>("Field").EditEnded().Subscribe(this, [&](const std::string& text) { ended.push_back(text); });
    }

    std::vector<std::string> ended;
};

TEST_F(TextFieldTest, EditsWholeCharactersUpToItsLimit) {
    auto& field = Get<TextField>("Field");
    // Sets the text from within its own change event, so the field must cope with being changed
    // while it reports.
    field.ValueChanged().Subscribe(this, [&](const std::string& text) { field.SetText(ReplaceAll(text, "a", "A")); });
    hand.Type("ignored");
    EXPECT_TRUE(Get<Label>("Hint").IsEnabled());

    hand.Tap("Field");
    // The tab is dropped and the limit counts characters, not bytes: A, b, ç and 日 fit, 本 does
    // not. Backspace then removes 日 whole, which leaves three characters.
    hand.Type("a\tbç日本");
    hand.PressKey(Key::Backspace);
    hand.PressKey(Key::Enter);
    EXPECT_THAT(ended, ElementsAre("Abç"));
    EXPECT_EQ(Get<Label>("Text").Text(), "Abç");
    EXPECT_FALSE(Get<Label>("Hint").IsEnabled());
}

TEST_F(TextFieldTest, EachWayOfLeavingEndsTheEditOnce) {
    // Hiding the field comes last, as nothing in the loop switches it on again for another tap.
    const std::vector<std::function<void()>> ways{[&] {
                                                      hand.TapAt({1, 1});
                                                  },
                                                  [&] { hand.PressKey(Key::Back); }, [&] { App().SetFocus(false); },
                                                  [&] { Named("Field").SetActive(false); }};
    for (const auto& leave : ways) {
        ended.clear();
        hand.Tap("Field");
        // A second tap on the field itself must not end the edit.
        hand.Tap("Field");
        leave();
        EXPECT_EQ(ended.size(), 1U);
        EXPECT_FALSE(Input::IsTyping());
        // The field uses up the Back that ends its edit, so the rest of the game does not see it.
        EXPECT_FALSE(Input::WasKeyPressed(Key::Back));
    }

    hand.PressKey(Key::Back);
    EXPECT_TRUE(Input::WasKeyPressed(Key::Back));
    // A key counts as pressed for the frame of the press and is forgotten in the next.
    RunFrames();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Back));
}

} // namespace
} // namespace quendrix::engine
