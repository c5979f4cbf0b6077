/*
 * Checks the order in which a DrawList draws its batches: one may move forward to join an earlier
 * run that reads the same picture and mask, but not past anything it overlaps. Each case lists
 * quads, the test turns every quad into a batch of its own, and the order that comes back is
 * translated into quad numbers and compared with the expected one.
 */
#include "engine/render/draw_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace quendrix::engine {
namespace {

struct Quad {
    /// 0 for flat colour, else the first or second picture.
    int picture = 0;
    Rect rect;
    /// A clip or a mask around the quad, if any: "clip a", "clip b", "mask a", "mask b".
    std::string cut;
};

struct OrderCase {
    std::string name;
    std::vector<Quad> quads;
    /// The batches in the order drawn, each named by its first quad.
    std::vector<uint32_t> order;
};

class DrawOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrderTest, KeepsEveryOverlapInOrderAndDrawsWhatReadsTheSameTogether) {
    const Texture first(Picture::Blank(4, 4));
    const Texture second(Picture::Blank(8, 8));
    const Sprite maskA{.texture = std::make_shared<Texture>(Picture::Blank(4, 4))};
    const Sprite maskB{.texture = std::make_shared<Texture>(Picture::Blank(4, 4))};
    DrawList list;
    // Each quad apart, so that a batch is a quad.
    std::vector<uint32_t> firstIndices;
    for (const Quad& quad : GetParam().quads) {
        // The clip grows by one unit with each quad, 1000, 1001, 1002, so no two neighbours share
        // a clip and merge into one batch. It is far larger than the quads and cuts nothing.
        list.PushClip({{-1000, -1000}, {1000 + static_cast<float>(firstIndices.size()), 1000}});
        if (quad.cut == "clip a" || quad.cut == "clip b") {
            // Both clips hold all the quads used below, which end at 60, so they differ as state
            // without changing what is seen.
            list.PushClip({{0, 0}, {quad.cut == "clip a" ? 500.0F : 400.0F, 500}});
        } else if (!quad.cut.empty()) {
            list.PushMask(quad.cut == "mask a" ? maskA : maskB, {{0, 0}, {500, 500}});
        }
        // Taken before the quad is added, the size of the index buffer is where the quad's batch
        // will begin, which later identifies the batch.
        firstIndices.push_back(list.Indices().size());
        list.AddQuad(quad.picture == 0 ? nullptr : quad.picture == 1 ? &first : &second, quad.rect, kWhite);
        if (!quad.cut.empty()) {
            list.Pop();
        }
        list.Pop();
    }
    // Had two quads merged, the numbers below would no longer stand for single quads, so the test
    // stops here.
    ASSERT_EQ(list.Batches().size(), GetParam().quads.size());
    std::vector<uint32_t> drawn;
    for (const uint32_t batch : list.DrawOrder()) {
        drawn.push_back(std::ranges::find(firstIndices, list.Batches()[batch].firstIndex) - firstIndices.begin());
    }
    EXPECT_EQ(drawn, GetParam().order);
}

constexpr Rect kLeft{{0, 0}, {10, 10}};
constexpr Rect kInLeft{{2, 2}, {8, 8}};
constexpr Rect kRight{{20, 0}, {30, 10}};
constexpr Rect kInRight{{22, 2}, {28, 8}};
constexpr Rect kFar{{50, 0}, {60, 10}};

// In the first case quad 2 misses quad 1, so it joins quad 0, and quad 3 then joins quad 1: 0, 2,
// 1, 3. In the second, quad 2 lies over quad 1 and must stay after it. Where a picture has several
// runs the latest is taken, even if an earlier one could be reached: quad 4 follows quad 2, not
// quad 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    testing::Values(
        OrderCase{"LabelsOnPicturesSideBySide", {{1, kLeft}, {2, kInLeft}, {1, kRight}, {2, kInRight}}, {0, 2, 1, 3}},
        OrderCase{"AnOverlapHoldsABatchBack", {{1, kLeft}, {2, kInLeft}, {1, {{5, 5}, {6, 6}}}}, {0, 1, 2}},
        OrderCase{"ATouchIsAnOverlap", {{1, kLeft}, {2, {{10, 0}, {20, 10}}}, {1, kRight}}, {0, 1, 2}},
        OrderCase{"ABatchPassesRunsItMissesToTheLatestOfItsPicture",
                  {{1, kLeft}, {2, kInLeft}, {0, kInLeft}, {1, kFar}, {2, kRight}, {0, kRight}},
                  {0, 3, 1, 4, 2, 5}},
        OrderCase{"ItJoinsOnlyTheLatestRunOfItsPicture",
                  {{1, kLeft}, {2, kLeft}, {1, kLeft}, {2, kRight}, {1, kFar}},
                  {0, 1, 3, 2, 4}},
        OrderCase{"AnotherClipStillJoins", {{1, kLeft, "clip a"}, {2, kInLeft}, {1, kRight, "clip b"}}, {0, 2, 1}},
        OrderCase{"OnlyTheSameMaskJoins",
                  {{1, kLeft, "mask a"}, {2, kInLeft}, {1, kRight, "mask b"}, {1, kFar, "mask a"}},
                  {0, 3, 1, 2}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

} // namespace
} // namespace quendrix::engine
