#include "desktop/graphics/graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/portrait.h"
#include "engine/render/screen.h"

namespace quendrix::desktop {
namespace {

using engine::Screen;

/// What was read from the device, turned the right way up and with its colours divided by their alpha again.
engine::Picture Upright(const engine::Picture& read) {
    engine::Picture picture = engine::Picture::Blank(read.width, read.height);
    for (int y = 0; y < read.height; ++y) {
        const uint8_t* from = read.Row(read.height - 1 - y);
        for (size_t at = 0; at < read.RowBytes(); ++at) {
            const int alpha = from[at | 3U];
            picture.Row(y)[at] = at % 4 == 3 || alpha == 0 ? from[at] : std::min(255, from[at] * 255 / alpha);
        }
    }
    return picture;
}

} // namespace

Graphics::Graphics() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _inSoftware = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
    Attach(this);
}

void Graphics::Draw(const engine::Frame& frame, const Surface& surface) {
    _resources.Sweep();
    std::erase_if(_targets, [&](const auto& target) {
        return std::ranges::count(frame.views, target.first, &engine::View::camera) == 0;
    });
    DrawNewPortraits(frame);
    Mark("portraits", true);
    for (const engine::View& view : frame.views) {
        DrawView(view, frame, surface, Screen::QualityLevel());
    }

    surface.Bind();
    if (frame.views.empty() || frame.views.back().target != nullptr) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_DEPTH_TEST);
    const engine::Mat4 screenToClip = glm::ortho(0.0F, Screen::Size().x, 0.0F, Screen::Size().y);
    for (const engine::DrawList& list : frame.lists) {
        if (!list.world) {
            _flat.Draw(list, screenToClip, surface);
            Count("interface", list);
        }
    }
    Mark("interface", true);
}

engine::Picture Graphics::Capture(const engine::Frame& frame) {
    const ColorTarget target({Screen::Width(), Screen::Height()});
    Draw(frame, target.Whole());
    engine::Picture read = engine::Picture::Blank(Screen::Width(), Screen::Height());
    glReadPixels(0, 0, read.width, read.height, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
    return Upright(read);
}

void Graphics::Dispatch(const engine::ComputeShader& shader, const std::string& kernel, int groups) {
    _resources.Apply(shader.inputs, _programs.Use(shader.name, {"KERNEL_" + kernel}));
    glDispatchCompute(groups, 1, 1);
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_COMMAND_BARRIER_BIT);
}

void Graphics::DrawNewPortraits(const engine::Frame& frame) {
    for (const engine::DrawList& list : frame.lists) {
        for (const engine::DrawBatch& batch : list.Batches()) {
            if (batch.texture != nullptr && batch.texture->Subject() != nullptr && !_resources.Has(*batch.texture)) {
                DrawView(batch.texture->Subject()->ViewFor(*batch.texture), {}, {}, Screen::kMediumQuality);
                _resources.MakeMipmaps(*batch.texture);
            }
        }
    }
}

void Graphics::DrawView(const engine::View& view, const engine::Frame& frame, const Surface& screen, int quality) {
    // Multisampling looks best and costs a graphics card next to nothing; in software a filter is cheaper.
    const bool multisampled = quality >= (_inSoftware ? Screen::kHighQuality : Screen::kMediumQuality);
    const SceneTarget& target = TargetFor(view, multisampled);
    target.Whole().Bind();
    // Views drawn into textures are measured as one stage.
    _scene.SetSplit(view.target == nullptr ? _split : nullptr);
    _scene.Draw(view, frame.time);
    for (const engine::DrawList& list : frame.lists) {
        if (list.world && view.layers.Contains(list.world->layer)) {
            SetEnabled(GL_DEPTH_TEST, !list.world->onTop);
            _flat.Draw(list, view.eye.WorldToClip() * list.world->toWorld, target.Whole());
            if (view.target == nullptr) {
                Count("scene: world canvases", list);
            }
        }
    }
    if (view.target == nullptr) {
        Mark("scene: world canvases", false);
    }

    const GLuint drawn = target.Resolve();
    Mark(view.target == nullptr ? "scene: filling" : "views drawn into textures", true);
    if (view.target == nullptr) {
        screen.Bind();
    } else {
        Surface{*_textureFramebuffer, {0, 0}, view.target->Size()}.Bind();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _resources.NameOf(*view.target), 0);
    }
    const bool smoothed = quality > Screen::kLowQuality && !multisampled;
    Finish(drawn, view, smoothed);
    Mark(view.target != nullptr ? "views drawn into textures" : smoothed ? "smoothing" : "copy to the screen", true);
}

void Graphics::Finish(GLuint drawn, const engine::View& view, bool smoothed) {
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE}) {
        glDisable(capability);
    }
    Program& program = smoothed ? _programs.Use("finish", {"SMOOTHED"}) : _programs.Use("finish");
    program.Set("upright", view.target == nullptr ? 1.0F : -1.0F);
    program.Set("pixel", 1.0F / view.eye.Pixels());
    glBindTexture(GL_TEXTURE_2D, drawn);
    glBindVertexArray(*_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Graphics::SetSplit(FrameSplit* split) {
    _split = split;
}

void Graphics::Mark(std::string_view stage, bool waits) {
    if (_split != nullptr) {
        _split->Mark(stage, waits);
    }
}

void Graphics::Count(std::string_view stage, const engine::DrawList& list) {
    if (_split != nullptr) {
        for (const engine::DrawBatch& batch : list.Batches()) {
            _split->Count(stage, static_cast<int64_t>(batch.indexCount / 3));
        }
    }
}

SceneTarget& Graphics::TargetFor(const engine::View& view, bool multisampled) {
    const glm::ivec2 size = view.eye.Pixels();
    if (const auto found = _targets.find(view.camera);
        found != _targets.end() && !found->second.Fits(size, multisampled)) {
        _targets.erase(found);
    }
    return _targets.try_emplace(view.camera, size, multisampled).first->second;
}

} // namespace quendrix::desktop
