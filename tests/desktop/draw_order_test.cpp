/*
 * Checks the order in which SolidOrder draws solid things, going by how often the shading changes
 * from one thing to the next. Each test fills a Scene with items and a label for what shades each,
 * then compares the labels in the drawn order. Fewer changes mean better grouping, while the
 * distance checks make sure that nearness still counts. No device draws here: the order is read as
 * indices into the scene's items.
 */
#include "desktop/graphics/draw_order.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quendrix::desktop {
namespace {

using namespace engine;

/// Solid things to draw, each named for what its fragments are shaded with, which the test says.
struct Scene {
    // The two lists run in parallel: an index from the order picks both the item and its label, so
    // only Add should grow them.
    std::vector<DrawItem> items;
    std::vector<std::string> shadedAs;

    void Add(const Material& material, const std::string& as, float distance, bool mirrored = false) {
        // The item keeps the material's address, so the material must outlive the scene. Scaling x
        // by -1 reverses the winding of the faces.
        items.push_back({.material = &material,
                         .transform = mirrored ? glm::scale(Mat4(1), Vec3(-1, 1, 1)) : Mat4(1),
                         .distance = distance});
        shadedAs.push_back(as);
    }

    /// Draws the things in `order`, expecting what they are shaded as to change `changes` times.
    void ExpectChanges(SolidOrder& order, int changes, const std::string& what = {}) const {
        std::vector<std::string> drawn;
        for (const uint32_t index : order.Of(items)) {
            drawn.push_back(shadedAs.at(index));
        }
        int changed = 0;
        for (size_t at = 1; at < drawn.size(); ++at) {
            changed += drawn[at] != drawn[at - 1] ? 1 : 0;
        }
        EXPECT_EQ(changed, changes) << what << testing::PrintToString(drawn);
    }
};

// Both hold the same blank pixels, so only which texture it is can tell them apart.
const auto kPicture = std::make_shared<Texture>(Picture::Blank(4, 4));
const auto kOtherPicture = std::make_shared<Texture>(Picture::Blank(4, 4));

TEST(SolidOrder, ThingsAtAlikeDistancesShadedAlikeAreDrawnTogetherWhateverTheirMaterialsAndFromFrontToBack) {
    // Apart from the colours and the vertices' lift, which the fragments do not read, the first two are one.
    const Material red{.color = {1, 0, 0}, .texture = kPicture};
    const Material blue{.color = {0, 0, 1}, .texture = kPicture, .tiling = {1, 1}};
    const Material other{.texture = kOtherPicture};
    const Material green{.color = {0, 1, 0}};
    const Material glowing{.color = {1, 1, 0}, .glow = 0.5F};
    Scene scene;
    scene.Add(red, "picture", 8);
    scene.Add(other, "other picture", 8.5F);
    scene.Add(blue, "picture", 9);
    scene.Add(green, "plain", 9.5F);
    scene.Add(other, "other picture", 10);
    scene.Add(glowing, "plain", 10.5F);
    scene.Add(red, "picture", 11);
    SolidOrder order;
    // Three labels among seven things: two changes is the fewest possible, where drawing purely by
    // distance would give six.
    scene.ExpectChanges(order, 2);
    // Within each, nearer first.
    std::map<std::string, float> last;
    for (const uint32_t index : order.Of(scene.items)) {
        const float distance = scene.items[index].distance;
        // A label not met yet starts at 0 in the map, which every distance here exceeds.
        EXPECT_GT(distance, last[scene.shadedAs[index]]);
        last[scene.shadedAs[index]] = distance;
    }
}

TEST(SolidOrder, WhatTheFragmentsOrTheirFacesDependOnKeepsThingsApart) {
    const Material base{.texture = kPicture, .gloss = 0.4F};
    struct Case {
        std::string what;
        Material other;
        bool mirrored;
        bool alike;
    };
    Material palette = base;
    palette.palette[0] = {1, 1, 0};
    Material repeated = base;
    repeated.tiling = {2, 2};
    Material glow = base;
    glow.glow = 0.5F;
    Material coloured = base;
    coloured.color = {0.5F, 0.5F, 1};
    Material glossier = base;
    glossier.gloss = 0.8F;
    Material twoSided = base;
    twoSided.twoSided = true;
    Material matte = base;
    matte.gloss = 0;
    for (const Case& c :
         {Case{"a colour alone", coloured, false, true}, Case{"the palette", palette, false, false},
          Case{"a picture repeated", repeated, false, false}, Case{"a glossy thing's glow", glow, false, false},
          Case{"the gloss", glossier, false, false}, Case{"being seen from behind", twoSided, false, false},
          Case{"a matte shader", matte, false, false}, Case{"a mirror image", base, true, false}}) {
        Scene scene;
        // The other thing stands between two like ones, so both mistakes show. Order by distance
        // alone gives base, other, base: two changes where one is expected. Grouping them apart
        // when alike gives one where none is.
        scene.Add(base, "base", 8);
        scene.Add(c.other, c.alike ? "base" : "other", 9, c.mirrored);
        scene.Add(base, "base", 10);
        SolidOrder order;
        scene.ExpectChanges(order, c.alike ? 0 : 1, c.what + ": ");
    }
}

TEST(SolidOrder, FartherThingsComeAfterAndTheNextBandStartsShadedAsTheLastEnded) {
    const Material picture{.texture = kPicture};
    const Material plain{.color = {0, 1, 0}};
    Scene scene;
    // The second pair twice as far: another band, which has the same two.
    for (const float near : {8.0F, 16.0F}) {
        scene.Add(picture, "picture", near);
        scene.Add(plain, "plain", near * 1.06F);
    }
    SolidOrder order;
    // Picture, plain, plain, picture changes twice. Starting both bands with the same one would
    // change three times, and grouping across the bands only once.
    scene.ExpectChanges(order, 2);
    const std::span<const uint32_t> drawnIndices = order.Of(scene.items);
    ASSERT_EQ(drawnIndices.size(), 4U);
    // Items 0 and 1 are the near pair, at 8 and 8.48, and 2 and 3 the far one, at 16 and 16.96.
    // Which of a pair comes first is left open.
    EXPECT_LT(std::max(drawnIndices[0], drawnIndices[1]), std::min(drawnIndices[2], drawnIndices[3]));
}

} // namespace
} // namespace quendrix::desktop
