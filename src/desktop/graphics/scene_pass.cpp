#include "desktop/graphics/scene_pass.h"

#include <algorithm>
#include <cmath>

namespace quendrix::desktop {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float kHopsPerSecond = 2.2F;

/// How far below the horizon, as the sine of the angle, the sky shader has faded into its ground colour.
constexpr float kSkyFade = 1.0F / 12.0F;

/// The rays through the corners of the view's picture: `ahead` plus or minus `right` and `up`.
struct SkyRays {
    Vec3 ahead;
    Vec3 right;
    Vec3 up;
};

SkyRays SkyRaysOf(const engine::View& view) {
    const engine::Quat& rotation = view.eye.Rotation();
    const Vec2 half = view.eye.Pixels() * view.eye.PixelSizeAt(1) / 2.0F;
    return {rotation * engine::kForward, rotation * engine::kRight * half.x, rotation * engine::kUp * half.y};
}

/// A view with a sky starts from the sky's ground colour, which is what the sky draws wherever it has faded, so that
/// it need draw only the rows where it has not. Clearing the colour costs the renderer a write of each tile, where
/// drawing the sky over a picture that hides it costs a depth test of every pixel.
void Clear(const engine::View& view) {
    const engine::Color color = view.showsSky ? view.sky.ground.WithAlpha(1)
                                              : (view.background * view.background.a).WithAlpha(view.background.a);
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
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

SkyRows SkyRowsOf(const Vec3& ahead, const Vec3& right, const Vec3& up, int height) {
    // Sampled every few rows and at points across each. The sine of a ray's height changes by at most twice the
    // length of `right` or `up` over a step of 1 across or up, since every ray is at least as long as `ahead`; so
    // a pixel between samples is no more than the margin higher than the nearest one.
    constexpr int kAcross = 32;
    constexpr int kRowsSampled = 64;
    const int rowStep = std::max(1, height / kRowsSampled);
    const float margin = glm::length(right) * 2.0F / kAcross +
                         glm::length(up) * 2.0F * static_cast<float>(rowStep) / std::max(height, 1);
    // A sample this far under the horizon, as a share of its length, leaves every pixel near it faded.
    const float below = kSkyFade + margin;
    const auto fadedAt = [&](float y) {
        for (int step = 0; step <= kAcross; ++step) {
            const float x = -1.0F + 2.0F * static_cast<float>(step) / kAcross;
            const Vec3 ray = ahead + right * x + up * y;
            // Compared squared: not as far under the horizon as `below`.
            if (ray.y >= 0 || ray.y * ray.y < below * below * glm::dot(ray, ray)) {
                return false;
            }
        }
        return true;
    };
    int low = height;
    int high = -1;
    // Every few rows from the bottom, and the top row.
    for (int next = 0; next < height + rowStep - 1; next += rowStep) {
        const int row = std::min(next, height - 1);
        if (!fadedAt(2.0F * (static_cast<float>(row) + 0.5F) / static_cast<float>(height) - 1.0F)) {
            low = std::min(low, row);
            high = row;
        }
    }
    if (high < low) {
        return {};
    }
    return {std::max(0, low - rowStep), std::min(height, high + rowStep + 1)};
}

ScenePass::ScenePass(Programs& programs, Resources& resources) : _programs(programs), _resources(resources) {
    glBindVertexArray(*_shadowLayout);
    glBindBuffer(GL_ARRAY_BUFFER, *_shadowPoints);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, *_shadowIndices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
}

ScenePass::DrawUniforms::DrawUniforms(Program& program)
    : program(&program),
      toWorld(program.Location("toWorld")),
      normalToWorld(program.Location("normalToWorld")),
      tint(program.Location("tint")),
      cheer(program.Location("cheer")),
      beat(program.Location("beat")) {}

ScenePass::DrawUniforms& ScenePass::UniformsOf(Program& program) {
    const auto found = std::ranges::find(_drawUniforms, &program, &DrawUniforms::program);
    return found != _drawUniforms.end() ? *found : _drawUniforms.emplace_back(program);
}

void ScenePass::Draw(const engine::View& view, float time) {
    _beat = engine::Repeat(time * kHopsPerSecond, 1);
    // Others may have set them since, in the same programs.
    for (DrawUniforms& uniforms : _drawUniforms) {
        uniforms.known = false;
    }
    _stage = "scene: solid";
    _lit = {};
    Clear(view);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    DrawItems(view.opaque, view, true);

    Mark("scene: sky");
    glDepthMask(GL_FALSE);
    if (view.showsSky) {
        DrawSky(view);
    }
    Mark("scene: shadows");
    glEnable(GL_BLEND);
    DrawShadows(view);
    Mark("scene: blended");
    DrawItems(view.blended, view, false);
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

void ScenePass::DrawItems(std::span<const engine::DrawItem> items, const engine::View& view, bool grouped) {
    const engine::Material* material = nullptr;
    Program* program = nullptr;
    const auto draw = [&](const engine::DrawItem& item) {
        if (program == nullptr || item.material != material) {
            material = item.material;
            program = &UseMaterial(*material, view);
        }
        DrawUniforms& uniforms = UniformsOf(*program);
        const engine::Color tint = material->color * item.tint;
        Program::Set(uniforms.tint, Vec4(Rgb(tint), tint.a));
        Program::Set(uniforms.normalToWorld, glm::transpose(glm::inverse(glm::mat3(item.transform))));
        DrawMesh(uniforms, item, view);
        if (_betweenDraws) {
            _betweenDraws();
        }
    };
    if (grouped) {
        for (const uint32_t index : _solidOrder.Of(items)) {
            draw(items[index]);
        }
    } else {
        std::ranges::for_each(items, draw);
    }
}

Program& ScenePass::UseMaterial(const engine::Material& material, const engine::View& view) {
    if (material.texture) {
        _resources.Bind(*material.texture, material.tiling == Vec2(1) ? Wrap::Clamp : Wrap::Repeat);
    }
    const size_t variant = MeshVariantOf(material);
    Program*& known = _meshPrograms.at(variant);
    if (known == nullptr) {
        std::vector<std::string> keywords;
        if ((variant & 1U) != 0) {
            keywords.emplace_back("TEXTURED");
        }
        if ((variant & 2U) != 0) {
            keywords.emplace_back("GLOSSY");
        }
        known = &_programs.Use("mesh", keywords);
    }
    Program& program = known->Use();
    // The light is the same for every material of a view.
    if (_lit.at(variant) != &view) {
        SetLight(program, view);
        _lit.at(variant) = &view;
    }
    program.Set("palette", glm::mat3(Rgb(material.palette[0]), Rgb(material.palette[1]), Rgb(material.palette[2])));
    program.Set("tiling", material.tiling);
    program.Set("gloss", material.gloss);
    program.Set("glow", material.glow);
    program.Set("twoSided", material.twoSided ? 1 : 0);
    SetEnabled(GL_CULL_FACE, !material.twoSided);
    SetBlend(material.blend);
    return program;
}

void ScenePass::DrawMesh(DrawUniforms& uniforms, const engine::DrawItem& item, const engine::View& view) {
    Program::Set(uniforms.toWorld, item.transform);
    if (!uniforms.known || uniforms.lastCheer != item.cheer) {
        Program::Set(uniforms.cheer, item.cheer);
        uniforms.lastCheer = item.cheer;
    }
    if (!uniforms.known || uniforms.lastBeat != _beat) {
        Program::Set(uniforms.beat, _beat);
        uniforms.lastBeat = _beat;
    }
    uniforms.known = true;
    glFrontFace(glm::determinant(glm::mat3(item.transform)) < 0 ? GL_CCW : GL_CW);
    const engine::IndexRange whole{0, static_cast<uint32_t>(item.mesh->IndexCount())};
    const std::span<const engine::IndexRange> ranges =
        item.rangeCount == 0 ? std::span(&whole, 1) : std::span(view.ranges).subspan(item.firstRange, item.rangeCount);
    _resources.Draw(*item.mesh, ranges);
    if (_split != nullptr) {
        for (const engine::IndexRange& range : ranges) {
            _split->Count(_stage, range.count / 3);
        }
    }
}

void ScenePass::DrawShadows(const engine::View& view) {
    // Every shadow of the view in one draw: each draw costs the renderer a setup of its own on this thread.
    engine::LayShadows(view, _beat, _shadows);
    if (_shadows.Empty()) {
        return;
    }
    Program& program = _programs.Use("shadow");
    program.Set("worldToClip", view.eye.WorldToClip());
    program.Set("shade", Rgb(view.sky.shadow));
    // The stencil lets each pixel darken only once.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    // Given new storage each time, so that the renderer need not wait for the draws that read the last. One more
    // index follows the last, and is never drawn: the renderer shades the vertices as one block only if the draw
    // ends before its indices do.
    const auto count = static_cast<GLsizei>(_shadows.indices.size());
    _shadows.indices.push_back(0);
    glBindVertexArray(*_shadowLayout);
    glBindBuffer(GL_ARRAY_BUFFER, *_shadowPoints);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(_shadows.points))), _shadows.points.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(_shadows.indices))),
                 _shadows.indices.data(), GL_STREAM_DRAW);
    glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(_shadows.points.size() - 1), count, GL_UNSIGNED_INT,
                        nullptr);
    glDisable(GL_STENCIL_TEST);
    if (_split != nullptr) {
        _split->Count(_stage, count / 3);
    }
    if (_betweenDraws) {
        _betweenDraws();
    }
}

void ScenePass::DrawSky(const engine::View& view) {
    const SkyRays rays = SkyRaysOf(view);
    const int height = static_cast<int>(view.eye.Pixels().y);
    const SkyRows rows = SkyRowsOf(rays.ahead, rays.right, rays.up, height);
    if (rows.Empty()) {
        return;
    }
    const bool cut = rows.from > 0 || rows.to < height;
    if (cut) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, rows.from, static_cast<int>(view.eye.Pixels().x), rows.to - rows.from);
    }
    Program& program = _programs.Use("sky");
    program.Set("ahead", rays.ahead);
    program.Set("right", rays.right);
    program.Set("up", rays.up);
    program.Set("zenith", Rgb(view.sky.zenith));
    program.Set("horizon", Rgb(view.sky.horizon));
    program.Set("ground", Rgb(view.sky.ground));
    glDisable(GL_CULL_FACE);
    glBindVertexArray(*_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (cut) {
        glDisable(GL_SCISSOR_TEST);
    }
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
