#pragma once

#include <span>

#include "desktop/graphics/frame_split.h"
#include "desktop/graphics/program.h"
#include "desktop/graphics/resources.h"
#include "engine/render/view.h"

namespace quendrix::desktop {

/// Draws a view into the bound target: solid things, their shadows, the sky, then blended things.
/// Leaves the depth test on and depth writes off.
class ScenePass {
public:
    ScenePass(Programs& programs, Resources& resources) : _programs(programs), _resources(resources) {}

    void Draw(const engine::View& view, float time);
    /// Null, unless the stages of the pass are being measured.
    void SetSplit(FrameSplit* split) { _split = split; }

private:
    void DrawItems(std::span<const engine::DrawItem> items, const engine::View& view);
    void DrawShadows(const engine::View& view);
    void DrawSky(const engine::View& view);
    void DrawProcedural(const engine::ProceduralDraw& draw, const engine::View& view);
    Program& UseMaterial(const engine::Material& material, const engine::View& view);
    void DrawMesh(Program& program, const engine::DrawItem& item, const engine::View& view);
    /// Ends the stage that is being measured, and starts the next.
    void Mark(std::string_view next);

    Programs& _programs;
    Resources& _resources;
    /// Bound for draws whose vertices come from no buffer.
    GlVertexArray _noVertices;
    float _beat = 0;
    /// Triangles sent since the last flush.
    int64_t _unflushed = 0;
    FrameSplit* _split = nullptr;
    std::string_view _stage;
};

} // namespace quendrix::desktop
