/*
 * Draws a whole frame: first any missing portraits, then each view's scene with its world
 * canvases, then the interface. `Draw` puts it all on one surface, while `DrawLayers` leaves scene
 * and interface in separate textures for a `Compositor` to join. Both start with `Prepare`, which
 * ages and retires scene targets, and `DrawScene` gets its target through `TargetFor`. A target
 * goes from `_targets` to `_retired`, and from there, in `KeepRetired`, to `_idleTargets`, where a
 * later view can take it up. Stage times and counts go to the split, if one is set.
 */
#include "desktop/graphics/graphics.h"

#include <algorithm>
#include <optional>
#include <ranges>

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
            // Setting the two low bits gives the pixel's alpha byte: for byte 5, the green of the
            // second pixel, it is byte 7.
            const int alpha = from[at | 3U];
            // A colour of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap holds a colour
            // greater than its alpha within a byte, and alpha 0 is copied as it is, since it
            // cannot divide.
            picture.Row(y)[at] = at % 4 == 3 || alpha == 0 ? from[at] : std::min(255, from[at] * 255 / alpha);
        }
    }
    return picture;
}

/// The pictures drawn while it lives are read for a portrait.
class PortraitDrawing {
public:
    explicit PortraitDrawing(Resources& resources) : _resources(resources) { _resources.SetDrawingPortrait(true); }
    ~PortraitDrawing() { _resources.SetDrawingPortrait(false); }
    PortraitDrawing(const PortraitDrawing&) = delete;
    PortraitDrawing& operator=(const PortraitDrawing&) = delete;

private:
    Resources& _resources;
};

/// The pictures drawn while it lives are those of the scene on screen, or of the interface over it.
class Drawing {
public:
    // The destructor sets false rather than the value found, so two of these with the same setter
    // must not be nested.
    Drawing(Resources& resources, void (Resources::*set)(bool)) : _resources(resources), _set(set) {
        (_resources.*_set)(true);
    }
    ~Drawing() { (_resources.*_set)(false); }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

private:
    Resources& _resources;
    void (Resources::*_set)(bool);
};

} // namespace

// The context must be current by now, for the renderer's name to be read. That name decides in
// `Multisamples` how edges are smoothed.
Graphics::Graphics(bool composes) : _composes(composes) {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _inSoftware = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
    Attach(this);
}

GLuint Graphics::Draw(const engine::Frame& frame, const Surface& surface) {
    Prepare(frame);
    GLuint scene = 0;
    for (const engine::View& view : frame.views) {
        const GLuint drawn = DrawView(view, frame, surface, Screen::QualityLevel());
        scene = view.target == nullptr ? drawn : scene;
    }
    surface.Bind();
    // A last view onto the screen has just been drawn over the surface by `Finish`, so the clear
    // is needed only without one.
    if (frame.views.empty() || frame.views.back().target != nullptr) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    DrawInterface(frame, surface);
    KeepRetired();
    return scene;
}

Composition Graphics::DrawLayers(const engine::Frame& frame, bool alternating,
                                 const std::function<void()>& beforeOverlay, const std::function<void()>& beforeFlush) {
    // Layers need exactly one view on the screen, and it must come last. A frame of a texture view
    // and then a screen view qualifies; one with two screen views, or with none, is drawn whole
    // into the overlay's target and returned as a single picture.
    const bool layered = !frame.views.empty() && std::ranges::count(frame.views, nullptr, &engine::View::target) == 1 &&
                         frame.views.back().target == nullptr;
    if (!layered) {
        // This must come before anything is drawn into the overlay's target, which the composition
        // before may still be reading. It is called unchecked, so it must not be empty, whereas
        // `beforeFlush` may be, and is not called on this path.
        beforeOverlay();
        const ColorTarget& whole = Overlay();
        Draw(frame, whole.Whole());
        return {.picture = whole.Texture(), .size = whole.Whole().size};
    }

    Prepare(frame);
    const int quality = Screen::QualityLevel();
    for (const engine::View& view : frame.views | std::views::take(frame.views.size() - 1)) {
        // The empty surface is never bound, as these views all have a target of their own.
        DrawView(view, frame, {}, quality);
    }
    const engine::View& main = frame.views.back();
    const Drawn scene = DrawScene(main, frame, quality, alternating);
    if (beforeFlush) {
        beforeFlush();
    }
    // The renderer's threads fill the scene while the composition before is waited for.
    glFlush();
    beforeOverlay();
    // Targets retired in this frame become free for reuse only after the wait above, not while the
    // composition before may still read them.
    KeepRetired();
    const ColorTarget& overlay = Overlay();
    const Surface whole = overlay.Whole();
    whole.Bind();
    // Cleared whole, which costs the renderer less than a part, and read whole by the composition's one draw.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawInterface(frame, whole);
    // Laid over the scene even where it drew nothing, for the scene to be composed in one way at each quality: the
    // presenting context builds code for each way that it draws with.
    return {
        .picture = scene.texture, .smoothed = scene.smoothed, .overlay = overlay.Texture(), .size = main.eye.Pixels()};
}

// `TargetFor` searches the idle targets alone, so one retired during a frame is not handed out
// again until this has run.
void Graphics::KeepRetired() {
    for (std::unique_ptr<SceneTarget>& target : _retired) {
        _idleTargets.push_back({.target = std::move(target)});
    }
    _retired.clear();
}

void Graphics::LetGoOfSpares() {
    for (const auto& [camera, target] : _targets) {
        target->LetGoOfSpare();
    }
}

engine::Picture Graphics::Capture(const engine::Frame& frame) {
    const Composition composition = DrawLayers(frame, false, [] {});
    const ColorTarget target({Screen::Width(), Screen::Height()});
    _compositor.Compose(composition, target.Whole());
    engine::Picture read = engine::Picture::Blank(Screen::Width(), Screen::Height());
    // Reads the target that `Compose` left bound. Rows of four-byte pixels fit the library's
    // default row alignment at any width.
    glReadPixels(0, 0, read.width, read.height, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
    return Upright(read);
}

// The frame must have at least one view. `Prepare` does not run, so missing portraits are not
// drawn, and a target replaced here stays retired until a later `KeepRetired`.
void Graphics::DrawSceneAside(const engine::Frame& frame) {
    DrawScene(frame.views.back(), frame, Screen::QualityLevel(), false);
}

// These must match what is really drawn. Without composing, `Finish` draws with no interface laid
// over; with it, `DrawLayers` returns either a plain whole picture or a scene under the interface.
std::vector<Compositor::Way> Graphics::Ways() const {
    if (!_composes) {
        return {{.smoothed = Smooths(Screen::QualityLevel()), .overlaid = false}};
    }
    return {{.smoothed = false, .overlaid = false}, {.smoothed = Smooths(Screen::QualityLevel()), .overlaid = true}};
}

void Graphics::Build() {
    Compositor::Build(_programs, Ways());
    // `Prepare` draws portraits at medium quality whatever the quality in use, and they go through
    // `Finish`, so their program may differ from those above.
    const Compositor::Way portraits{.smoothed = Smooths(Screen::kMediumQuality)};
    Compositor::Build(_programs, {&portraits, 1});
}

void Graphics::Dispatch(const engine::ComputeShader& shader, const std::string& kernel, int groups) {
    _resources.Apply(shader.inputs, _programs.Use(shader.name, {"KERNEL_" + kernel}));
    glDispatchCompute(groups, 1, 1);
    // Makes what the kernel wrote to storage buffers visible to later shaders and to indirect draw
    // commands.
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_COMMAND_BARRIER_BIT);
}

void Graphics::Prepare(const engine::Frame& frame) {
    _resources.Sweep();
    // Each idle target ages by one per call and is destroyed once its count passes the limit.
    std::erase_if(_idleTargets, [](IdleTarget& idle) { return ++idle.frames > kIdleTargetFrames; });
    for (auto target = _targets.begin(); target != _targets.end();) {
        // A camera missing from this frame gives up its target. The portraits below run after
        // this, so a target made for one stays in `_targets` until the next `Prepare` retires it,
        // unless that frame views the same camera.
        if (std::ranges::count(frame.views, target->first, &engine::View::camera) == 0) {
            _retired.push_back(std::move(target->second));
            target = _targets.erase(target);
        } else {
            ++target;
        }
    }
    for (const engine::DrawList& list : frame.lists) {
        for (const engine::DrawBatch& batch : list.Batches()) {
            if (batch.texture != nullptr && batch.texture->Subject() != nullptr && !_resources.Has(*batch.texture)) {
                const PortraitDrawing drawing(_resources);
                // The empty frame keeps world canvases out of the portrait. Mipmaps follow the
                // drawing, since they are made from what it left in the texture.
                DrawView(batch.texture->Subject()->ViewFor(*batch.texture), {}, {}, Screen::kMediumQuality);
                _resources.MakeMipmaps(*batch.texture);
            }
        }
    }
    Mark("portraits", true);
}

GLuint Graphics::DrawView(const engine::View& view, const engine::Frame& frame, const Surface& screen, int quality) {
    const Drawn drawn = DrawScene(view, frame, quality, false);
    if (view.target == nullptr) {
        screen.Bind();
    } else {
        Surface{*_textureFramebuffer, {0, 0}, view.target->Size()}.Bind();
        // One framebuffer serves all texture targets in turn, so the texture is attached anew
        // after each bind.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _resources.NameOf(*view.target), 0);
    }
    Finish(drawn.texture, view, drawn.smoothed);
    Mark(view.target != nullptr ? "views drawn into textures"
         : drawn.smoothed       ? "smoothing"
                                : "copy to the screen",
         true);
    return drawn.texture;
}

Graphics::Drawn Graphics::DrawScene(const engine::View& view, const engine::Frame& frame, int quality,
                                    bool alternating) {
    const bool multisampled = Multisamples(quality);
    SceneTarget& target = TargetFor(view, multisampled);
    if (alternating) {
        target.Flip();
    }
    target.Whole().Bind();
    // Holds the flag until the function returns, so it covers the world canvases too. Portraits
    // and other views into textures leave it unset.
    std::optional<Drawing> onScreen;
    if (view.target == nullptr) {
        onScreen.emplace(_resources, &Resources::SetDrawingScene);
    }
    // Views drawn into textures are measured as one stage.
    _scene.SetSplit(view.target == nullptr ? _split : nullptr);
    _scene.Draw(view, frame.time);
    for (const engine::DrawList& list : frame.lists) {
        if (list.world && view.layers.Contains(list.world->layer)) {
            // Set for each list, since `FlatPass` leaves the depth test as it finds it: a canvas
            // on top ignores the scene's depth, and the next may not.
            SetEnabled(GL_DEPTH_TEST, !list.world->onTop);
            _flat.Draw(list, view.eye.WorldToClip() * list.world->toWorld, target.Whole());
            if (view.target == nullptr) {
                Count("scene: world canvases");
            }
        }
    }
    if (view.target == nullptr) {
        Mark("scene: world canvases", false);
    }
    // Resolved after the canvases, so that they are part of the picture that is later smoothed or
    // copied.
    const GLuint drawn = target.Resolve();
    Mark(view.target == nullptr ? "scene: filling" : "views drawn into textures", true);
    return {drawn, Smooths(quality)};
}

bool Graphics::Multisamples(int quality) const {
    // Multisampling looks best and costs a graphics card next to nothing; in software a filter is cheaper.
    return quality >= (_inSoftware ? Screen::kHighQuality : Screen::kMediumQuality);
}

// Never true together with `Multisamples`. At medium quality a card multisamples and does not
// smooth, while software smooths and does not multisample; low quality is not smoothed.
bool Graphics::Smooths(int quality) const {
    return quality > Screen::kLowQuality && !Multisamples(quality);
}

void Graphics::DrawInterface(const engine::Frame& frame, const Surface& surface) {
    const Drawing interface(_resources, &Resources::SetDrawingInterface);
    glDisable(GL_DEPTH_TEST);
    // Takes x from 0 to the screen's width onto -1 to 1, and y likewise with 0 at the bottom, so
    // the screen's middle lands on 0, 0.
    const engine::Mat4 screenToClip = glm::ortho(0.0F, Screen::Size().x, 0.0F, Screen::Size().y);
    for (const engine::DrawList& list : frame.lists) {
        if (!list.world) {
            _flat.Draw(list, screenToClip, surface);
            Count("interface");
        }
    }
    Mark("interface", true);
}

void Graphics::Finish(GLuint drawn, const engine::View& view, bool smoothed) {
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE}) {
        glDisable(capability);
    }
    // The program of a composition's way with no interface over it.
    Program& program = smoothed ? _programs.Use("finish", {"SMOOTHED"}) : _programs.Use("finish");
    program.Set("upright", view.target == nullptr ? 1.0F : -1.0F);
    program.Set("pixel", 1.0F / view.eye.Pixels());
    glBindTexture(GL_TEXTURE_2D, drawn);
    glBindVertexArray(*_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// The split is not owned and must live until another, or null, is set. Null ends the measuring,
// and with it the waits for the device.
void Graphics::SetSplit(FrameSplit* split) {
    _split = split;
}

void Graphics::Mark(std::string_view stage, bool waits) {
    if (_split != nullptr) {
        _split->Mark(stage, waits);
    }
}

// Must follow each `FlatPass::Draw` directly, as `Drawn` holds the last list's calls alone. A call
// of 12 indices counts as one draw of 4 triangles.
void Graphics::Count(std::string_view stage) {
    if (_split != nullptr) {
        for (const uint32_t indices : _flat.Drawn()) {
            _split->Count(stage, static_cast<int64_t>(indices / 3));
        }
    }
}

// Looks first at the target the camera already has, then at the idle ones, and makes a new one
// last. One that no longer fits, after a change of size or of multisampling, is retired rather
// than destroyed. The `exchange` leaves null behind, which sends the same call on to find a
// replacement.
SceneTarget& Graphics::TargetFor(const engine::View& view, bool multisampled) {
    const glm::ivec2 size = view.eye.Pixels();
    std::unique_ptr<SceneTarget>& target = _targets[view.camera];
    if (target && !target->Fits(size, multisampled)) {
        _retired.push_back(std::exchange(target, nullptr));
    }
    if (!target) {
        const auto idle = std::ranges::find_if(
            _idleTargets, [&](const IdleTarget& kept) { return kept.target->Fits(size, multisampled); });
        if (idle != _idleTargets.end()) {
            target = std::move(idle->target);
            _idleTargets.erase(idle);
        } else {
            target = std::make_unique<SceneTarget>(size, multisampled);
        }
    }
    return *target;
}

// A change of screen size destroys the former target, so a reference kept from an earlier call
// must not be used after it.
ColorTarget& Graphics::Overlay() {
    const glm::ivec2 size{Screen::Width(), Screen::Height()};
    if (!_overlay || _overlay->Whole().size != size) {
        _overlay = std::make_unique<ColorTarget>(size);
    }
    return *_overlay;
}

} // namespace quendrix::desktop
