#include "desktop/graphics/scene_pass.h"

namespace quendrix::desktop {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float kHopsPerSecond = 2.2F;
/// A software renderer keeps each triangle of a picture, sorted into the tiles that it covers, until the picture is
/// flushed. Flushing after every few thousand lets it fill the tiles and free the triangles on the way: about three
/// megabytes of a match's memory at its highest.
constexpr int64_t kTrianglesBeforeAFlush = 6000;

void Clear(const engine::View& view) {
    const engine::Color color = view.background * view.background.a;
    glClearColor(color.r, color.g, color.b, view.background.a);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (view.showsSky ? 0 : GL_COLOR_BUFFER_BIT));
}

void SetLight(Program& program, const engine::View& view) {
    program.Set("worldToClip", view.eye.WorldToClip());
    program.Set("eye", view.eye.Position());
    program.Set("toSun", -view.sunDirection);
    program.Set("sunLight", Rgb(view.sky.sun));
    program.Set("fillLight", Rgb(view.sky.fill));
    program.Set("bounceLight", Rgb(view.sky.bounce));
}

void SetBlend(engine::BlendMode blend) {
    // Added light covers nothing, so it leaves the alpha alone.
    if (blend == engine::BlendMode::Additive) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

} // namespace

void ScenePass::Draw(const engine::View& view, float time) {
    _beat = engine::Repeat(time * kHopsPerSecond, 1);
    _stage = "scene: solid";
    Clear(view);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    DrawItems(view.opaque, view);

    Mark("scene: sky");
    glDepthMask(GL_FALSE);
    if (view.showsSky) {
        DrawSky(view);
    }
    Mark("scene: shadows");
    glEnable(GL_BLEND);
    DrawShadows(view);
    Mark("scene: blended");
    DrawItems(view.blended, view);
    Mark("scene: effects");
    for (const engine::ProceduralDraw& draw : view.procedural) {
        DrawProcedural(draw, view);
    }
    Mark({});
}

void ScenePass::Mark(std::string_view next) {
    if (_split != nullptr) {
        _split->Mark(_stage);
    }
    _stage = next;
}

void ScenePass::DrawItems(std::span<const engine::DrawItem> items, const engine::View& view) {
    const engine::Material* material = nullptr;
    Program* program = nullptr;
    for (const engine::DrawItem& item : items) {
        if (program == nullptr || item.material != material) {
            material = item.material;
            program = &UseMaterial(*material, view);
        }
        const engine::Color tint = material->color * item.tint;
        program->Set("tint", Vec4(Rgb(tint), tint.a));
        program->Set("normalToWorld", glm::transpose(glm::inverse(glm::mat3(item.transform))));
        DrawMesh(*program, item, view);
    }
}

Program& ScenePass::UseMaterial(const engine::Material& material, const engine::View& view) {
    std::vector<std::string> keywords;
    if (material.texture) {
        keywords.emplace_back("TEXTURED");
        _resources.Bind(*material.texture, material.tiling == Vec2(1) ? Wrap::Clamp : Wrap::Repeat);
    }
    if (material.gloss > 0) {
        keywords.emplace_back("GLOSSY");
    }
    Program& program = _programs.Use("mesh", keywords);
    SetLight(program, view);
    program.Set("palette", glm::mat3(Rgb(material.palette[0]), Rgb(material.palette[1]), Rgb(material.palette[2])));
    program.Set("tiling", material.tiling);
    program.Set("gloss", material.gloss);
    program.Set("glow", material.glow);
    program.Set("twoSided", material.twoSided ? 1 : 0);
    SetEnabled(GL_CULL_FACE, !material.twoSided);
    SetBlend(material.blend);
    return program;
}

void ScenePass::DrawMesh(Program& program, const engine::DrawItem& item, const engine::View& view) {
    program.Set("toWorld", item.transform);
    program.Set("cheer", item.cheer);
    program.Set("beat", _beat);
    glFrontFace(glm::determinant(glm::mat3(item.transform)) < 0 ? GL_CCW : GL_CW);
    const engine::IndexRange whole{0, static_cast<uint32_t>(item.mesh->IndexCount())};
    const std::span<const engine::IndexRange> ranges =
        item.rangeCount == 0 ? std::span(&whole, 1) : std::span(view.ranges).subspan(item.firstRange, item.rangeCount);
    _resources.Draw(*item.mesh, ranges);
    for (const engine::IndexRange& range : ranges) {
        _unflushed += range.count / 3;
    }
    if (_unflushed >= kTrianglesBeforeAFlush) {
        glFlush();
        _unflushed = 0;
    }
    if (_split != nullptr) {
        for (const engine::IndexRange& range : ranges) {
            _split->Count(_stage, range.count / 3);
        }
    }
}

void ScenePass::DrawShadows(const engine::View& view) {
    Program& program = _programs.Use("shadow");
    program.Set("worldToClip", view.eye.WorldToClip());
    program.Set("slant", Vec2(view.sunDirection.x, view.sunDirection.z) / -view.sunDirection.y);
    program.Set("shade", Rgb(view.sky.shadow));
    // The faces turned to the sun make up the whole shadow, and the stencil lets each pixel darken only once.
    glEnable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    for (const engine::DrawItem& item : view.shadows) {
        DrawMesh(program, item, view);
    }
    glDisable(GL_STENCIL_TEST);
}

void ScenePass::DrawSky(const engine::View& view) {
    const engine::Quat& rotation = view.eye.Rotation();
    const Vec2 half = view.eye.Pixels() * view.eye.PixelSizeAt(1) / 2.0F;
    Program& program = _programs.Use("sky");
    program.Set("ahead", rotation * engine::kForward);
    program.Set("right", rotation * engine::kRight * half.x);
    program.Set("up", rotation * engine::kUp * half.y);
    program.Set("zenith", Rgb(view.sky.zenith));
    program.Set("horizon", Rgb(view.sky.horizon));
    program.Set("ground", Rgb(view.sky.ground));
    glDisable(GL_CULL_FACE);
    glBindVertexArray(*_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (_split != nullptr) {
        _split->Count(_stage, 1);
    }
}

void ScenePass::DrawProcedural(const engine::ProceduralDraw& draw, const engine::View& view) {
    Program& program = _programs.Use(draw.shader, draw.keywords);
    program.Set("worldToClip", view.eye.WorldToClip());
    _resources.Apply(draw.inputs, program);
    glDisable(GL_CULL_FACE);
    SetBlend(engine::BlendMode::Alpha);
    glBindVertexArray(*_noVertices);
    if (draw.arguments) {
        glBindBuffer(GL_DRAW_INDIRECT_BUFFER, _resources.NameOf(*draw.arguments));
        glDrawArraysIndirect(GL_TRIANGLES, nullptr);
    } else {
        glDrawArraysInstanced(GL_TRIANGLES, 0, draw.vertexCount, draw.instanceCount);
    }
    // The device alone knows how many triangles an indirect draw makes.
    if (_split != nullptr) {
        _split->Count(_stage, draw.arguments ? 0 : int64_t{draw.vertexCount} * draw.instanceCount / 3);
    }
}

} // namespace quendrix::desktop
