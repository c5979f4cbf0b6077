#include "engine/render/shadows.h"

#include <gmock/gmock.h>

namespace quendrix::engine {
namespace {

/// Two triangles, the first turned to a sun that shines down and along +x, the second away from it; the top corner of
/// the first jumps when its thing cheers.
Geometry Wedge() {
    Geometry geometry;
    geometry.vertices = {{.position = {0, 0, 0}},
                         {.position = {0, 2, 1}, .hop = {1, 0}},
                         {.position = {1, 0, 0}},
                         {.position = {0, 0, 1}}};
    geometry.indices = {0, 1, 2, 0, 2, 3};
    return geometry;
}

View SlantedView() {
    View view{.eye = {{}, kNoRotation, 60, 1, 100, {100, 100}}};
    // Down two for each one along +x.
    view.sunDirection = glm::normalize(Vec3(1, -2, 0));
    return view;
}

/// The corners of the triangles laid, in order.
std::vector<Vec2> Laid(const View& view, float beat) {
    LaidShadows laid{.points = {{99, 99}}, .indices = {0, 0, 0}};
    LayShadows(view, beat, laid);
    std::vector<Vec2> corners;
    for (const uint32_t index : laid.indices) {
        corners.push_back(laid.points.at(index));
    }
    return corners;
}

TEST(LayShadowsTest, TheFacesTurnedToTheSunAreLaidAlongTheSunlightInOneListAndMirrorImagesAreWoundBack) {
    const Mesh wedge(Wedge());
    View view = SlantedView();
    view.ranges = {{0, 3}};
    // Moved; mirrored, its first triangle alone; cheering at a quarter of its jump, which lifts the top by 0.75.
    view.shadows = {
        {.mesh = &wedge, .transform = glm::translate(Mat4(1), Vec3(10, 0, 0))},
        {.mesh = &wedge, .transform = glm::scale(Mat4(1), Vec3(-1, 1, 1)), .firstRange = 0, .rangeCount = 1},
        {.mesh = &wedge, .cheer = 1}};
    const std::vector<Vec2> expected = {{10, 0}, {11, 1},     {11, 0}, // Moved.
                                        {0, 0},  {-1, 0},     {1, 1},  // Mirrored: the last two corners swapped.
                                        {0, 0},  {1.375F, 1}, {1, 0}}; // Cheering.
    EXPECT_EQ(Laid(view, 0.25F), expected);

    view.shadows.clear();
    EXPECT_TRUE(Laid(view, 0.25F).empty());
}

TEST(LayShadowsTest, AMeshThatLetsItsGeometryGoIsMadeAgainForItsShadowOnlyIfItKeepsNoOutline) {
    int made = 0;
    const auto remake = [&] {
        ++made;
        return Wedge();
    };
    View view = SlantedView();
    const Mesh plain(Wedge());
    view.shadows = {{.mesh = &plain}};
    const std::vector<Vec2> expected = Laid(view, 0);
    ASSERT_EQ(expected.size(), 3U);

    for (const bool keeps : {true, false}) {
        SCOPED_TRACE(keeps);
        made = 0;
        Mesh mesh(Wedge(), {}, remake);
        if (keeps) {
            mesh.KeepOutline();
        }
        // As the device does once it holds a copy.
        mesh.Uploaded();
        view.shadows = {{.mesh = &mesh}};
        EXPECT_EQ(Laid(view, 0), expected);
        EXPECT_EQ(made, keeps ? 0 : 1);
        // From then on it keeps the outline, and its geometry stays let go.
        EXPECT_EQ(Laid(view, 0), expected);
        EXPECT_EQ(made, keeps ? 0 : 1);
        EXPECT_EQ(mesh.IndexCount(), 6U);
    }
}

} // namespace
} // namespace quendrix::engine
