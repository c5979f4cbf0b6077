#include "engine/ui/layout/layout.h"

#include "engine/ui/graphic.h"
#include "ui_test.h"

namespace quendrix::engine {
namespace {

/// Wraps like text: so much length, in lines 50 high.
class Words final : public Graphic {
public:
    void SetLength(float length) {
        _length = length;
        // Without this the layout would not learn of the new length and would keep the old size.
        MarkLayoutDirty();
    }

    float PreferredWidth() const override { return _length; }
    float PreferredHeight() const override {
        ++measured;
        // A started line counts in full: 300 long at a width of 200 takes two lines, 100 high. The
        // width has to be known by now.
        return 50 * std::ceil(_length / GetRectTransform().Width());
    }
    void Paint(DrawList& /*list*/, const Rect& /*rect*/, const engine::Color& /*color*/) const override {}

    // Mutable because measuring is const, yet has to be counted.
    mutable int measured = 0;

private:
    float _length = 300;
};

class LayoutTest : public UiTest {
protected:
    // The scenes name Words as a component, so the type must be registered before the first Show.
    LayoutTest() { Types().Add<Words>(); }
};

TEST_F(LayoutTest, ARowAlignsItsActiveChildrenAndClosesGaps) {
    Show(R"(
- name: Row
  rect: {anchor: top-left, size: [500, 100]}
  HorizontalLayoutGroup: {spacing: 10, padding: 20, align: top-right}
  children:
  - {name: A, rect: {size: 40}}
  - {name: B, rect: {size: 60}}
  - {name: Badge, rect: {size: 10}, LayoutElement: {ignoreLayout: true}})");
    RunFrames();
    // Filled from the right edge inwards: 500 less 20 padding less 60 for B puts B at 420, then a
    // gap of 10 and A's 40 give 370.
    EXPECT_EQ(BoxOf("A"), (Box{370, 20, 40, 40}));
    EXPECT_EQ(BoxOf("B"), (Box{420, 20, 60, 60}));
    // Left out of the row, Badge stays centred by its own rectangle: (500 - 10) / 2 = 245.
    EXPECT_EQ(BoxOf("Badge"), (Box{245, 45, 10, 10}));

    Named("B").SetAsLastSibling();
    Named("A").SetAsLastSibling();
    RunFrames();
    // A now stands last, at 440, so B ends at 430 and starts at 370.
    EXPECT_EQ(BoxOf("B")[0], 370);
    Named("A").SetActive(false);
    RunFrames();
    EXPECT_EQ(BoxOf("B")[0], 420);
}

TEST_F(LayoutTest, SpareRoomGoesToTheFlexibleAndAShortageToTheContent) {
    Show(R"(
- name: Row
  rect: {anchor: top-left, size: [800, 100]}
  HorizontalLayoutGroup: {expandHeight: true}
  children:
  - {name: Icon, rect: {size: 100}}
  - {name: Text, Words: {}}
  - {name: Gap, LayoutElement: {minWidth: 50, flexibleWidth: 1}})");
    RunFrames();
    // 100 for Icon and 300 for Text leave 400, all of it for Gap, the one flexible child.
    EXPECT_EQ(BoxOf("Gap"), (Box{400, 0, 400, 100}));

    Get<RectTransform>("Row").SetWidth(350);
    RunFrames();
    // Icon keeps 100 and Gap its minimum of 50, so Text gives way from 300 to 200.
    EXPECT_EQ(BoxOf("Text"), (Box{100, 0, 200, 100}));
    EXPECT_EQ(BoxOf("Gap"), (Box{300, 0, 50, 100}));
}

constexpr auto kCard = R"(
- name: Card
  rect: {anchor: top-left, size: [220, 0]}
  VerticalLayoutGroup: {padding: 10, expandWidth: true}
  ContentSizeFitter: {height: true}
  children:
  - {name: Inner, VerticalLayoutGroup: {}, children: [{name: Text, Words: {}}]}
  - {name: Button, rect: {size: 80}})";

TEST_F(LayoutTest, HeightsFollowWrappedContentThroughNestedGroups) {
    Show(kCard);
    RunFrames();
    // Padding leaves 200 of the width. The text wraps to 100, and with 80 for the button and 20 of
    // padding that makes 200.
    EXPECT_EQ(BoxOf("Card"), (Box{0, 0, 220, 200}));

    Get<Words>("Text").SetLength(700);
    RunFrames();
    // 700 / 200 rounds up to four lines, so the card grows by 100.
    EXPECT_EQ(BoxOf("Card"), (Box{0, 0, 220, 300}));
    EXPECT_EQ(BoxOf("Button"), (Box{10, 210, 200, 80}));
}

TEST_F(LayoutTest, NothingIsMeasuredWhileNothingChanges) {
    Show(kCard);
    RunFrames();
    Get<Words>("Text").measured = 0;
    // Scaling a child or moving the card changes no size, so neither may trigger a new
    // measurement.
    Named("Button").SetLocalScale(Vec3(1.1F));
    Get<RectTransform>("Card").SetAnchoredPosition({5, 5});
    RunFrames(3);
    EXPECT_EQ(Get<Words>("Text").measured, 0);
}

TEST_F(LayoutTest, AnInactiveTreeIsLaidOutOnRequestOrWhenSwitchedOn) {
    Show(kCard);
    canvas->SetActive(false);
    Layout::RebuildNow(Get<RectTransform>("Card"));
    EXPECT_EQ(Get<RectTransform>("Card").Height(), 200);

    Get<Words>("Text").SetLength(100);
    RunFrames();
    // Switches the tree on at the very end of a frame, when it must still come out laid out: one
    // line of 50, 80 and 20 make 150.
    Application::On(Phase::EndOfFrame).Subscribe(this, [&] { canvas->SetActive(true); });
    RunFrames();
    EXPECT_EQ(Get<RectTransform>("Card").Height(), 150);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndShrinksWhenACellGoes) {
    Show(R"(
- name: Grid
  rect: {anchor: top-left, size: [250, 0]}
  GridLayoutGroup: {cellSize: [100, 60], spacing: 10}
  ContentSizeFitter: {height: true}
  children: [{name: A, rect: {}}, {name: B, rect: {}}, {name: C, rect: {}}])");
    RunFrames();
    // Two cells and a gap take 210 of 250, as a third would need 320. The row is centred, so it
    // starts at 20 and B at 130.
    EXPECT_EQ(BoxOf("B"), (Box{130, 0, 100, 60}));
    EXPECT_EQ(BoxOf("C"), (Box{20, 70, 100, 60}));

    Named("A").Destroy();
    RunFrames();
    EXPECT_EQ(BoxOf("Grid"), (Box{0, 0, 250, 60}));
}

} // namespace
} // namespace quendrix::engine
