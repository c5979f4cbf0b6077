/*
 * Checks which object a screen point hits and which events a press sends, in which order. Listener
 * components write each call into a shared log, which Events() returns and empties, so each check
 * sees what happened since the last one. The hand moves in screen pixels while the scenes are
 * written in canvas units. Later tests break a press off through lost focus or a destroyed object
 * and check that nothing stray is sent.
 */
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input/hit_test.h"
#include "ui_test.h"

namespace quendrix::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Kept as engine state and not in a component, so the log outlives the objects that write to it.
struct Heard {
    std::vector<std::string> events;
};

class Listener : public Component {
protected:
    void Note(const std::string& what) const { State<Heard>().events.push_back(GetObject().Name() + " " + what); }
};

// The handlers are private, as the pointer code reaches them through the interfaces.
class Presses final : public Listener,
                      public PointerPressHandler,
                      public PointerClickHandler,
                      public PointerHoverHandler {
    void OnPointerDown(const PointerEvent& /*event*/) override { Note("down"); }
    void OnPointerUp(const PointerEvent& /*event*/) override { Note("up"); }
    void OnPointerClick(const PointerEvent& /*event*/) override { Note("click"); }
    void OnPointerEnter(const PointerEvent& /*event*/) override { Note("enter"); }
    void OnPointerExit(const PointerEvent& /*event*/) override { Note("exit"); }
};

class Drags final : public Listener, public PointerDragHandler {
    void OnBeginDrag(const PointerEvent& /*event*/) override { Note("begin"); }
    void OnDrag(const PointerEvent& event) override {
        // Measured from where the press began, not from the last move, so a skipped step would not
        // distort it.
        Note(fmt::format("drag {}", event.position.x - event.pressPosition.x));
    }
    void OnEndDrag(const PointerEvent& /*event*/) override { Note("end"); }
};

class PointerTest : public UiTest {
protected:
    PointerTest() { Types().Add<Presses, Drags>(); }

    // Exchanging leaves an empty log behind; a call whose result is dropped simply discards what
    // came before.
    static std::vector<std::string> Events() { return std::exchange(State<Heard>().events, {}); }
    static std::string HitAtCenter() {
        const Object* hit = HitTest(Screen::Size() / 2.0F);
        // An empty name stands for a point that hits nothing.
        return hit != nullptr ? hit->Name() : "";
    }
};

TEST_F(PointerTest, TheForemostGraphicThatBlocksIsHit) {
    // A fills the screen beneath, so a B that does not block gives "A". An invisible image still
    // blocks, a mask cuts taps as well as pixels, and a later sibling wins a tie in sorting order.
    // Switching a canvas off also silences the canvases nested in it, whatever their order.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{name: B, Image: {alpha: 0}}", "B"},
        {"{name: B, Image: {}, children: [{name: C, Image: {}}]}", "C"},
        {"{name: B, Image: {blocksTaps: false}}", "A"},
        {"{name: B, Image: {enabled: false}}", "A"},
        {"{name: B, Image: {}, active: false}", "A"},
        {"{name: B, Image: {}, scale: 0}", "A"},
        {"{name: B, CanvasGroup: {blocksTaps: false}, children: [{name: C, Image: {}}]}", "A"},
        {"{name: B, rect: {anchor: top, size: 9}, Mask: {}, children: [{name: C, rect: {size: 4000}, Image: {}}]}",
         "A"},
        {"{name: B, Image: {}, Canvas: {sortingOrder: -1}}", "A"},
        {"{name: B, Image: {}, Canvas: {sortingOrder: 0}}", "B"},
        {"{name: B, Image: {}, Canvas: {world: true}}", "A"},
        {"{name: B, Canvas: {enabled: false}, children: [{name: C, Image: {}, Canvas: {sortingOrder: 5}}]}", "A"},
    };
    for (const auto& [over, hit] : cases) {
        Show("- {name: A, Image: {}}\n- " + over);
        EXPECT_EQ(HitAtCenter(), hit) << over;
        // Takes this case's canvas out of the way of the next one's hit test.
        canvas->SetActive(false);
    }
}

TEST_F(PointerTest, ACanvasAddedAtRunTimeLiftsAnElementAboveItsCover) {
    Show("- {name: Upgrade, rect: {size: 200}, Image: {}}\n- {name: Dim, Image: {}, Canvas: {sortingOrder: 900}}");
    // The hand refuses to tap an object that something else covers, and its message names the
    // obstacle.
    EXPECT_THAT([&] { hand.Tap("Upgrade"); }, ThrowsMessage<std::runtime_error>(HasSubstr("lands on Canvas/Dim")));

    auto& lift = Named("Upgrade").AddComponent<Canvas>();
    // 990 against Dim's 900 puts the lifted element first.
    lift.SetOverrideSorting(true);
    lift.SetSortingOrder(990);
    EXPECT_EQ(HitAtCenter(), "Upgrade");
    // The element is still drawn on top, but taps now fall through its canvas.
    lift.SetTakesTaps(false);
    EXPECT_EQ(HitAtCenter(), "Dim");
}

TEST_F(PointerTest, ATapBubblesToTheFirstEnabledHandlerAtAnyScreenSize) {
    Show(R"(
- name: A
  rect: {anchor: top-right, size: 100}
  Presses: {}
  children: [{name: Off, Image: {}, Presses: {enabled: false}}])");
    // A covers 490 to 540 by 910 to 960 pixels. The tap lands on the child Off, whose handler is
    // disabled, and moves up to A.
    hand.TapAt({495, 915});
    EXPECT_THAT(Events(), ElementsAre("A enter", "A down", "A up", "A click"));

    Screen::SetDisplay(1080, 2400, 320);
    // At 1080 by 2400 the corner has moved to 980 by 2300, so the old point merely leaves A and
    // the second tap reaches it.
    hand.TapAt({495, 915});
    hand.TapAt({985, 2305});
    EXPECT_THAT(Events(), ElementsAre("A exit", "A enter", "A down", "A up", "A click"));
}

TEST_F(PointerTest, TheUpGoesToThePressedObjectAndClicksOnlyOverIt) {
    Show("- {name: B, Image: {}, Presses: {}}\n- {name: A, rect: {size: 100}, Image: {}, Presses: {}}");
    hand.Drag("A", {100, 0}, 1);
    // B lies under the pointer at the release but was not pressed, so it gets the enter and no up.
    // A gets its up without a click.
    EXPECT_THAT(Events(), ElementsAre("A enter", "A down", "A exit", "B enter", "A up"));

    hand.Press("A");
    hand.MoveBy({100, 0});
    hand.MoveBy({-100, 0});
    hand.Release();
    // Leaving in between does no harm, as long as the release is over the pressed object again.
    EXPECT_EQ(Events().back(), "A click");
}

TEST_F(PointerTest, ADragBeginsPastAWobbleAndFollowsOffTheScreen) {
    Show("- {name: Pad, Image: {}, Presses: {}, Drags: {}}");
    hand.Press("Pad");
    hand.MoveBy({5, 0});
    // 5 pixels are still a wobble. 10 start the drag, which then reports the full 10 and not just
    // the part past the threshold.
    EXPECT_THAT(Events(), ElementsAre("Pad enter", "Pad down"));
    hand.MoveBy({5, 0});
    hand.MoveBy({990, 0});
    hand.Release();
    // Once dragged, a press no longer clicks. 1000 pixels lie beyond the screen, hence the exit,
    // but the drag goes on.
    EXPECT_THAT(Events(), ElementsAre("Pad begin", "Pad drag 10", "Pad exit", "Pad drag 1000", "Pad up", "Pad end"));
}

TEST_F(PointerTest, LosingFocusReleasesWithoutAClick) {
    Show("- {name: Pad, Image: {}, Presses: {}, Drags: {}}");
    hand.Press("Pad");
    hand.MoveBy({20, 0});
    Events();
    App().SetFocus(false);
    EXPECT_THAT(Events(), ElementsAre("Pad exit", "Pad up", "Pad end"));
    // The press is already over, so the real release sends nothing but a new hover.
    hand.Release();
    EXPECT_THAT(Events(), ElementsAre("Pad enter"));
}

TEST_F(PointerTest, APressOutlivesItsObject) {
    Show("- {name: B, Image: {}, Presses: {}}\n- {name: A, Image: {}, Presses: {}, Drags: {}}");
    hand.Press("A");
    hand.MoveBy({20, 0});
    // The press and drag belong to A alone: B must not inherit an up, an end or a click once A is
    // gone.
    Named("A").Destroy();
    RunFrames();
    Events();
    hand.MoveBy({20, 0});
    hand.Release();
    EXPECT_THAT(Events(), ElementsAre("B enter"));
}

} // namespace
} // namespace quendrix::engine
