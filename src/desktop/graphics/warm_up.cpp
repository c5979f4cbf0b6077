#include "desktop/graphics/warm_up.h"

namespace quendrix::desktop {
namespace {

using namespace engine;

std::vector<Material> EveryKindOfMaterial(const std::shared_ptr<Texture>& picture) {
    std::vector<Material> materials;
    for (const std::shared_ptr<Texture>& texture : {picture, {}}) {
        materials.push_back({.texture = texture, .gloss = 1});
        for (const BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive}) {
            materials.push_back({.texture = texture, .blend = blend});
        }
    }
    return materials;
}

DrawList EveryKindOfBatch(const Sprite& sprite, const Texture& glyphs) {
    constexpr Rect kArea{{-1, -1}, {1, 1}};
    DrawList list;
    for (const Texture* texture : std::array<const Texture*, 3>{nullptr, sprite.texture.get(), &glyphs}) {
        list.AddQuad(texture, kArea, kWhite);
        list.PushMask(sprite, kArea);
        list.AddQuad(texture, kArea, kWhite);
        list.Pop();
    }
    return list;
}

} // namespace

void WarmUp(Graphics& graphics) {
    // Not a power of two, as few real pictures are: drivers tell the two kinds apart.
    constexpr int kSide = 3;
    const Surface surface{.size = {kSide, kSide}};
    const Sprite sprite{.texture = std::make_shared<Texture>(Picture::Blank(kSide, kSide))};
    const Texture glyphs(Picture::Blank(4, 4, PixelFormat::Gray));
    const Mesh triangle({{{{0, 0, 2}}, {{0, 1, 2}}, {{1, 0, 2}}}, {0, 1, 2}});
    const std::vector<Material> materials = EveryKindOfMaterial(sprite.texture);

    View view{.eye = {{}, kNoRotation, 90, 1, 3, Vec2(surface.size)}};
    view.shadows.push_back({.mesh = &triangle});
    for (const Material& material : materials) {
        view.Add({&triangle, &material});
    }
    const Frame frame{.views = {view}, .lists = {EveryKindOfBatch(sprite, glyphs)}};
    // Drawn in layers, as a window draws, and whole, as a frame of other views is.
    graphics.DrawLayers(frame, false, [] {});
    const ColorTarget whole(surface.size);
    graphics.Draw(frame, whole.Whole());
    // Play draws with no other shader, so the compiler's own tables, some megabytes, can go. A shader built later would
    // bring them back.
    glReleaseShaderCompiler();
}

} // namespace quendrix::desktop
