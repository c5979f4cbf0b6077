#pragma once

#include <functional>
#include <map>
#include <memory>

#include "desktop/graphics/compositor.h"
#include "desktop/graphics/flat_pass.h"
#include "desktop/graphics/scene_pass.h"
#include "engine/render/frame.h"

namespace quendrix::desktop {

/// Draws frames with the OpenGL ES context that is current, which must outlive it.
class Graphics final : public engine::ComputeDevice {
public:
    /// One that does not `compose` draws its frames straight onto the screen with `Draw`, and builds no program for
    /// composing layers: `Ways` are then the ways in which a scene is finished onto the screen. `DrawLayers` and
    /// `Capture` still work, and build what they need when first called.
    explicit Graphics(bool composes = true);
    ~Graphics() { Attach(nullptr); }

    /// `surface` stands for the screen. Gives the picture that the scene on the screen was drawn into, or 0 if none
    /// was.
    GLuint Draw(const engine::Frame& frame, const Surface& surface);
    /// Draws the frame as layers for a `Compositor`, which may put them together in another context that shares this
    /// one's objects, once they are filled. A frame of one view on the screen, drawn last, gives its scene and the
    /// interface apart; any other is drawn whole. The interface, or the whole picture, is drawn into a picture of this
    /// object's that the composition before still reads: `beforeOverlay` is called first, and must wait until that
    /// one is done with. With `alternating`, the screen's scene is drawn into the other of two pictures each time, so
    /// that the last one can still be read meanwhile. `beforeFlush`, if any, is called once the scene is drawn, before
    /// it is handed to be filled. What this gives stays valid until the next call.
    Composition DrawLayers(const engine::Frame& frame, bool alternating, const std::function<void()>& beforeOverlay,
                           const std::function<void()>& beforeFlush = {});
    /// Lets go of the second picture that each scene alternates with. No composition may still read one: each picture
    /// handed over must have been shown.
    void LetGoOfSpares();
    /// Draws into a picture of the screen's size instead, put together as a window's would be.
    engine::Picture Capture(const engine::Frame& frame);
    /// Draws the scene of the frame's last view, and its canvases in the world, into a picture of its own, which the
    /// next frame lets go of, and nothing else: the layers that a composition may still read are left alone.
    void DrawSceneAside(const engine::Frame& frame);

    void Dispatch(const engine::ComputeShader& shader, const std::string& kernel, int groups) override;

    /// What has been sent to the device since the start, counted for the bench: shader variants built, and copies of
    /// meshes, pictures and buffers made or brought up to date.
    struct Sent {
        int64_t programs = 0;
        Resources::Uploads uploads;
    };
    Sent Counted() const { return {static_cast<int64_t>(_programs.Built()), _resources.Counted()}; }

    /// The ways in which the frames drawn at the quality in use are composed: a picture drawn whole is copied, and
    /// the screen's scene, smoothed or not as the quality has it, has the interface laid over it. For one that does
    /// not compose, the one way in which the screen's scene is finished onto it.
    std::vector<Compositor::Way> Ways() const;
    bool Composes() const { return _composes; }
    /// Builds the programs that the quality in use draws with and that a scrap drawn at it would not build: those of
    /// `Ways`, which another context may compose with, and the copy of portraits, which have a quality of their own.
    /// The others are built only if the quality changes.
    void Build();

    /// The programs it draws with. Another context that shares this one's objects may use them too, while this one
    /// is not drawing: a program's uniforms are its own, not each context's, so each draw sets all that it reads.
    Programs& Shaders() { return _programs; }
    const Programs& Shaders() const { return _programs; }

    /// While `split` is not null, each frame's stages are measured into it, at some cost to the frame.
    void SetSplit(FrameSplit* split);
    /// Called between the draws of solid things and of shadows in the scene.
    void SetBetweenDraws(std::function<void()> call) { _scene.SetBetweenDraws(std::move(call)); }

private:
    struct Drawn {
        GLuint texture = 0;
        bool smoothed = false;
    };

    /// Lets go of the targets of cameras that the frame does not draw, and draws the portraits it needs.
    void Prepare(const engine::Frame& frame);
    /// Keeps the targets retired this frame, which no composition reads any more, among the idle ones.
    void KeepRetired();
    /// Gives the picture that the view's scene was drawn into.
    GLuint DrawView(const engine::View& view, const engine::Frame& frame, const Surface& screen, int quality);
    Drawn DrawScene(const engine::View& view, const engine::Frame& frame, int quality, bool alternating);
    void DrawInterface(const engine::Frame& frame, const Surface& surface);
    void Finish(GLuint drawn, const engine::View& view, bool smoothed);
    /// Whether a scene drawn at `quality` is multisampled, and whether it is smoothed once drawn instead.
    bool Multisamples(int quality) const;
    bool Smooths(int quality) const;
    SceneTarget& TargetFor(const engine::View& view, bool multisampled);
    ColorTarget& Overlay();
    void Mark(std::string_view stage, bool waits);
    /// Counts the draws of the list that `_flat` drew last.
    void Count(std::string_view stage);

    bool _composes = true;
    bool _inSoftware = false;
    Programs _programs;
    Resources _resources;
    ScenePass _scene{_programs, _resources};
    FlatPass _flat{_programs, _resources};
    Compositor _compositor{_programs};
    std::map<const engine::Camera*, std::unique_ptr<SceneTarget>> _targets;
    /// Targets let go of that a composition may still read, until the next `beforeOverlay`.
    std::vector<std::unique_ptr<SceneTarget>> _retired;
    /// Targets of cameras no longer drawn, kept for a while for the next view that needs one of the same size, such as
    /// the same camera after a frame without it. The renderer holds what a target let go of was last drawn with until
    /// it has drawn two other frames at once, so a target made anew would sit beside the one let go of.
    struct IdleTarget {
        std::unique_ptr<SceneTarget> target;
        int frames = 0;
    };
    static constexpr int kIdleTargetFrames = 60;
    std::vector<IdleTarget> _idleTargets;
    std::unique_ptr<ColorTarget> _overlay;
    GlFramebuffer _textureFramebuffer;
    GlVertexArray _noVertices;
    FrameSplit* _split = nullptr;
};

} // namespace quendrix::desktop
