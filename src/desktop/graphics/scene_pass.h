#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "desktop/graphics/draw_order.h"
#include "desktop/graphics/frame_split.h"
#include "desktop/graphics/program.h"
#include "desktop/graphics/resources.h"
#include "engine/render/shadows.h"
#include "engine/render/view.h"

namespace quendrix::desktop {

/// The rows of a view's picture, from `from` up to and not including `to`, counted from the bottom.
struct SkyRows {
    int from = 0;
    int to = 0;

    bool Empty() const { return to <= from; }
    bool operator==(const SkyRows&) const = default;
};

/// The rows of a picture `height` pixels high in which the sky shows anything but its ground colour, for rays through
/// its corners of `ahead` plus or minus `right` and `up`. Below the horizon the sky fades into the ground colour
/// within a few degrees, so a camera that looks down sees none of it. What lies between the lowest and the highest of
/// those rows is given whole, with a margin that may take in rows where the sky has faded, never one where it has not.
SkyRows SkyRowsOf(const engine::Vec3& ahead, const engine::Vec3& right, const engine::Vec3& up, int height);

/// Draws a view into the bound target: solid things, their shadows, the sky, then blended things.
/// Leaves the depth test on and depth writes off.
class ScenePass {
public:
    ScenePass(Programs& programs, Resources& resources);

    void Draw(const engine::View& view, float time);
    /// Null, unless the stages of the pass are being measured.
    void SetSplit(FrameSplit* split) { _split = split; }
    /// Called between the draws of solid things and of shadows, which take most of a frame's drawing.
    void SetBetweenDraws(std::function<void()> call) { _betweenDraws = std::move(call); }

private:
    /// The uniforms of a program that each draw sets, found once, and the values that those which seldom change
    /// were last given in this pass.
    struct DrawUniforms {
        explicit DrawUniforms(Program& program);
        Program* program;
        GLint toWorld;
        GLint normalToWorld;
        GLint tint;
        GLint cheer;
        GLint beat;
        float lastCheer = 0;
        float lastBeat = 0;
        /// Whether `lastCheer` and `lastBeat` hold, since the start of the pass.
        bool known = false;
    };
    DrawUniforms& UniformsOf(Program& program);
    /// `grouped` for solid things, which the depth test lets any order draw alike.
    void DrawItems(std::span<const engine::DrawItem> items, const engine::View& view, bool grouped);
    void DrawShadows(const engine::View& view);
    void DrawSky(const engine::View& view);
    void DrawProcedural(const engine::ProceduralDraw& draw, const engine::View& view);
    Program& UseMaterial(const engine::Material& material, const engine::View& view);
    void DrawMesh(DrawUniforms& uniforms, const engine::DrawItem& item, const engine::View& view);
    /// Ends the stage that is being measured, and starts the next.
    void Mark(std::string_view next);

    Programs& _programs;
    Resources& _resources;
    /// Bound for draws whose vertices come from no buffer.
    GlVertexArray _noVertices;
    float _beat = 0;
    FrameSplit* _split = nullptr;
    std::function<void()> _betweenDraws;
    std::string_view _stage;
    SolidOrder _solidOrder;
    /// The mesh shader's variants, by `VariantOf`, once built, and the view that each was last given the light of.
    std::array<Program*, 4> _meshPrograms{};
    std::array<const engine::View*, 4> _lit{};
    /// The view's shadows, laid on the ground, and the device's copy of them.
    engine::LaidShadows _shadows;
    GlVertexArray _shadowLayout;
    GlBuffer _shadowPoints;
    GlBuffer _shadowIndices;
    /// Of the mesh shader's variants, those that have drawn.
    std::vector<DrawUniforms> _drawUniforms;
};

} // namespace quendrix::desktop
