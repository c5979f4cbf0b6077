#include "desktop/graphics/warm_up.h"

#include <array>
#include <span>

#include "engine/render/screen.h"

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

DrawList EveryKindOfBatch(const Sprite& sprite, const Texture& glyphs, std::span<const Texture> drawn) {
    constexpr Rect kArea{{-1, -1}, {1, 1}};
    DrawList list;
    for (const Texture* texture : std::array<const Texture*, 3>{nullptr, sprite.texture.get(), &glyphs}) {
        list.AddQuad(texture, kArea, kWhite);
        list.PushMask(sprite, kArea);
        list.AddQuad(texture, kArea, kWhite);
        list.Pop();
    }
    // Pictures with no mipmaps, as one drawn into is, and a large one drawn at its own size is copied, with sides that
    // are powers of two and with sides that are not.
    for (const Texture& texture : drawn) {
        list.AddQuad(&texture, kArea, kWhite);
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
    const std::array<Texture, 2> drawn{Texture(kSide, kSide), Texture(kSide + 1, kSide + 1)};
    const Mesh triangle({{{{0, 0, 2}}, {{0, 1, 2}}, {{1, 0, 2}}}, {0, 1, 2}});
    // Flat on the ground and turned up to the sun, so that its shadow is drawn: an upright one lays no ground.
    const Mesh flat({{{{0, 0, 2}}, {{0, 0, 3}}, {{1, 0, 2}}}, {0, 1, 2}});
    const std::vector<Material> materials = EveryKindOfMaterial(sprite.texture);

    graphics.Build();
    View view{.eye = {{}, kNoRotation, 90, 1, 3, Vec2(surface.size)}};
    // The shadows' program is built only at a quality that draws them.
    if (Screen::DrawsShadows()) {
        view.shadows.push_back({.mesh = &flat});
    }
    for (const Material& material : materials) {
        view.Add({&triangle, &material});
    }
    const Frame frame{.views = {view}, .lists = {EveryKindOfBatch(sprite, glyphs, drawn)}};
    // Drawn in layers, as a window that composes draws, or straight onto the screen, into the pictures of the current
    // context's window, whose kind the driver's code depends on, as one that does not draws; and whole, as a frame of
    // other views is.
    if (graphics.Composes()) {
        graphics.DrawLayers(frame, false, [] {});
    } else {
        graphics.Draw(frame, surface);
    }
    const ColorTarget whole(surface.size);
    graphics.Draw(frame, whole.Whole());
    // Play draws with no other shader, so the compiler's own tables, some megabytes, can go. A shader built later would
    // bring them back.
    glReleaseShaderCompiler();
}

bool WarmUpForPlay(Graphics& graphics, int step) {
    constexpr int kSide = 4;
    std::vector<Material> materials = EveryKindOfMaterial(std::make_shared<Texture>(Picture::Blank(kSide, kSide)));
    // Those that read no picture were warmed at start. Each kind that the driver compiles holds some hundreds of
    // kilobytes, so the canvases in the world are warmed only as a match was seen to meet them first: with a picture
    // whose sides are not powers of two, behind what is nearer.
    std::erase_if(materials, [](const Material& material) { return !material.texture; });
    const int kinds = static_cast<int>(materials.size());
    if (step < 0 || step > kinds) {
        return false;
    }
    const Mesh triangle({{{{0, 0, 2}}, {{0, 1, 2}}, {{1, 0, 2}}}, {0, 1, 2}});
    // Flat on the ground and turned up to the sun, so that its shadow is drawn: an upright one lays no ground.
    const Mesh flat({{{{0, 0, 2}}, {{0, 0, 3}}, {{1, 0, 2}}}, {0, 1, 2}});
    const Sprite sprite{.texture = std::make_shared<Texture>(Picture::Blank(kSide - 1, kSide - 1))};
    Frame frame{.views = {View{.eye = {{}, kNoRotation, 90, 1, 3, Vec2(kSide, kSide)}}}};
    if (step < kinds) {
        frame.views.back().Add({&triangle, &materials[static_cast<size_t>(step)]});
    } else {
        constexpr Rect kArea{{-1, -1}, {1, 1}};
        DrawList& list = frame.lists.emplace_back();
        list.AddQuad(sprite.texture.get(), kArea, kWhite);
        list.world = WorldPlacement{.toWorld = glm::translate(Mat4(1), Vec3(0, 0, 2))};
    }
    graphics.DrawSceneAside(frame);
    return true;
}

} // namespace quendrix::desktop
