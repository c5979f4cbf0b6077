/*
 * Checks the lowest and highest vertex that `VertexSpans` reports for a run of indices. The two
 * tests share one mesh of three pieces: runs that start at a piece get the span of the pieces they
 * cover, other runs the span of the whole mesh.
 */
#include "desktop/graphics/vertex_spans.h"

#include <gtest/gtest.h>

namespace quendrix::desktop {
namespace {

// Three pieces, the middle one naming vertices out of order and below those of the first.
const std::vector<uint32_t> kIndices{4, 5, 6, 6, 5, 7, 2, 1, 0, 3, 2, 0, 8, 9, 10};
const std::vector<uint32_t> kStarts{0, 6, 12};

TEST(VertexSpans, ARunOfPiecesNamesTheLowestAndHighestOfItsOwnVertices) {
    const VertexSpans spans(kIndices, kStarts);
    struct Case {
        uint32_t first;
        uint32_t count;
        uint32_t lowest;
        uint32_t highest;
    };
    for (const Case& c : {Case{0, 6, 4, 7}, Case{6, 6, 0, 3}, Case{12, 3, 8, 10}, Case{0, 12, 0, 7}, Case{6, 9, 0, 10},
                          Case{0, 15, 0, 10}}) {
        const VertexSpan span = spans.Of(c.first, c.count);
        EXPECT_EQ(span.lowest, c.lowest) << c.first << "+" << c.count;
        EXPECT_EQ(span.highest, c.highest) << c.first << "+" << c.count;
    }
}

TEST(VertexSpans, ARunThatStartsNoPieceAndAMeshWithoutPiecesTakeTheWholeMesh) {
    const VertexSpans pieces(kIndices, kStarts);
    // Index 3 lies inside the first piece. Its three indices name only vertices 5 to 7, yet the
    // answer widens to 0 to 10.
    const VertexSpan within = pieces.Of(3, 3);
    EXPECT_EQ(within.lowest, 0U);
    EXPECT_EQ(within.highest, 10U);
    const VertexSpan whole = VertexSpans(kIndices, {}).Of(6, 3);
    EXPECT_EQ(whole.lowest, 0U);
    EXPECT_EQ(whole.highest, 10U);
}

} // namespace
} // namespace quendrix::desktop
