/*
 * Tests a scroll view and the list view built on it by dragging, flinging and wheeling. The hand
 * moves in pixels and offsets count in canvas units, two to a pixel, from the top downwards. The
 * list asks its data source, here the test fixture itself, for sizes and cells, and keeps cells
 * just for the rows near its window.
 */
#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/list_view.h"
#include "ui_test.h"

namespace quendrix::engine {
namespace {

/// Keeps the drags that begin on it, unless something above takes them.
class Grip final : public Component, public PointerDragHandler {
    void OnBeginDrag(const PointerEvent& /*event*/) override {}
    void OnDrag(const PointerEvent& /*event*/) override {}
    void OnEndDrag(const PointerEvent& /*event*/) override {}
};

class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        Types().Add<Grip>();
        Show(R"(
- name: View
  rect: {size: [600, 1000]}
  Mask: {}
  ScrollView: {content: ./Content}
  children:
  - name: Content
    rect: {anchor: stretch-top}
    VerticalLayoutGroup: {}
    ContentSizeFitter: {height: true}
    children: [{name: Card, rect: {size: [600, 5000]}, Image: {}, Button: {}, Grip: {}}])");
        // Position 1 is the top and 0 the end, the reverse of the offset.
        View().SetVerticalPosition(1);
    }

    ScrollView& View() const { return Get<ScrollView>("View"); }
};

TEST_F(ScrollViewTest, ADragOnAButtonScrollsInsteadOfClicking) {
    int clicks = 0;
    Get<Button>("Card").Clicked().Subscribe(this, [&] { ++clicks; });
    hand.Press("View");
    hand.MoveBy({0, 100}, 10);
    // Holding still lets the speed die away, so the release starts no fling and the offset stays
    // at 100 pixels times 2.
    RunFor(0.5);
    hand.Release();
    RunFor(0.5);
    EXPECT_NEAR(View().Offset(), 200, 0.01);
    EXPECT_EQ(clicks, 0);

    // The scroll must not leave the button unable to click afterwards.
    hand.Tap("View");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlingCoastsToRestEvenWhileTheGameIsPaused) {
    // With game time stopped, coasting can move on real time alone.
    Time::SetTimeScale(0);
    hand.Drag("View", {0, 200});
    EXPECT_GT(View().Velocity(), 1000);
    EXPECT_TRUE(RunUntil([&] { return !View().IsScrolling(); }, 4));
    // The drag itself accounts for 400 units, and the rest is coasting.
    EXPECT_GT(View().Offset(), 800);
}

TEST_F(ScrollViewTest, AnEndResistsAndSpringsBack) {
    hand.Drag("View", {0, -200});
    // 200 pixels would be 400 units, but past the top the content gives way by less than that.
    EXPECT_LT(View().Offset(), -100);
    EXPECT_GT(View().Offset(), -300);
    RunFor(1.5);
    EXPECT_EQ(View().Offset(), 0);

    View().SetVerticalPosition(0);
    // The content is now shorter than the view and has nothing to scroll, so the offset has to
    // return from the end to 0.
    Get<RectTransform>("Card").SetHeight(300);
    RunFor(1.5);
    EXPECT_EQ(View().Offset(), 0);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndReportsThePosition) {
    float reported = -1;
    View().Scrolled().Subscribe(this, [&](float position) { reported = position; });
    hand.Wheel("View", -1000);
    // 5000 of content less the 1000 that the view shows.
    EXPECT_EQ(View().Offset(), 4000);
    EXPECT_EQ(reported, 0);
}

/// Rows 100 high with a gap of 10; every tenth is a separator.
class ListViewTest : public UiTest, public ListDataSource {
protected:
    ListViewTest() {
        Show(R"(
- name: List
  rect: {anchor: top-left, size: [600, 400]}
  Image: {}
  ScrollView: {content: ./Content}
  ListView: {spacing: 10}
  children: [{name: Content, rect: {anchor: stretch-top}}])");
        // The list may call back at once. The count and both templates are ready by then, because
        // members are initialised before the constructor's body runs.
        List().SetDataSource(this);
    }

    int GetNumberOfCells() const override { return count; }
    float GetCellViewSize(int /*dataIndex*/) const override { return 100; }
    ListCell& GetCellView(ListView& list, int dataIndex) override {
        // Cells are taken from the list and not created here, which lets it hand out used ones.
        return list.TakeCell(dataIndex % 10 == 0 ? separator : row);
    }

    ListView& List() const { return Get<ListView>("List"); }
    std::pair<int, int> InSight() const { return {List().FirstVisibleIndex(), List().LastVisibleIndex()}; }
    // World heights count from the canvas's centre, so the list's top edge is at 960. The cell
    // must exist: rows out of sight have none.
    float TopOf(int index) const { return 960 - List().CellAt(index)->GetRectTransform().WorldRect().max.y; }

    int count = 1000;
    Template row = MakeTemplate("{name: Row, ListCell: {}}");
    Template separator = MakeTemplate("{name: Separator, ListCell: {}}");
};

TEST_F(ListViewTest, ScrollingReusesAFewCellsOfEachTemplate) {
    EXPECT_EQ(InSight(), std::pair(0, 3));
    for (int step = 0; step < 50; ++step) {
        hand.Wheel("List", -1);
    }
    // Rows start every 110 units. The offset is now 7000, so row 63, ending at 7030, is the first
    // in sight and row 67, from 7370, the last.
    EXPECT_EQ(InSight(), std::pair(63, 67));
    EXPECT_EQ(TopOf(64), 40);
    EXPECT_EQ(List().CellAt(62), nullptr);
    for (int index = 63; index <= 67; ++index) {
        EXPECT_EQ(List().CellAt(index)->GetObject().Name(), "Row");
    }
    // Five rows in sight and at most one spare, after passing more than sixty.
    EXPECT_LE(Named("Content").ChildCount(), 6);

    List().Snap();
    // Snapping moves on by 40, so that row 64 starts exactly at the top edge.
    EXPECT_EQ(TopOf(64), 0);
}

TEST_F(ListViewTest, ADisabledListLeavesMovedCellsUntilItIsReloaded) {
    List().SetEnabled(false);
    List().CellAt(1)->GetRectTransform().SetAnchoredPosition({0, -900});
    RunFrames();
    // The cell is placed by its centre: 900 down less half its height of 100. An enabled list
    // might have put it back.
    EXPECT_EQ(TopOf(1), 850);

    count = 10;
    // Here 1 means the end, unlike the scroll view's position. Ten rows take 1090, so the offset
    // is 690 and row 9 starts at 990 - 690 = 300.
    List().ReloadData(1);
    EXPECT_EQ(InSight(), std::pair(6, 9));
    EXPECT_EQ(TopOf(9), 300);
}

TEST_F(ListViewTest, AClearedListStaysEmpty) {
    List().ClearAll();
    RunFrames(2);
    EXPECT_EQ(Named("Content").ChildCount(), 0);
    // A last index below the first marks an empty range, so a loop over it does nothing.
    EXPECT_EQ(InSight(), std::pair(0, -1));
}

} // namespace
} // namespace quendrix::engine
