#pragma once

#include <map>

#include "desktop/graphics/flat_pass.h"
#include "desktop/graphics/scene_pass.h"
#include "engine/render/frame.h"

namespace quendrix::desktop {

/// Draws frames with the OpenGL ES context that is current, which must outlive it.
class Graphics final : public engine::ComputeDevice {
public:
    Graphics();
    ~Graphics() { Attach(nullptr); }

    /// `surface` stands for the screen.
    void Draw(const engine::Frame& frame, const Surface& surface);
    /// Draws into a picture of the screen's size instead.
    engine::Picture Capture(const engine::Frame& frame);

    void Dispatch(const engine::ComputeShader& shader, const std::string& kernel, int groups) override;

    /// What has been sent to the device since the start, counted for the bench: shader variants built, and copies of
    /// meshes, pictures and buffers made or brought up to date.
    struct Sent {
        int64_t programs = 0;
        Resources::Uploads uploads;
    };
    Sent Counted() const { return {static_cast<int64_t>(_programs.Built()), _resources.Counted()}; }

    /// While `split` is not null, each frame's stages are measured into it, at some cost to the frame.
    void SetSplit(FrameSplit* split);

private:
    void DrawNewPortraits(const engine::Frame& frame);
    void DrawView(const engine::View& view, const engine::Frame& frame, const Surface& screen, int quality);
    void Finish(GLuint drawn, const engine::View& view, bool smoothed);
    SceneTarget& TargetFor(const engine::View& view, bool multisampled);
    void Mark(std::string_view stage, bool waits);
    void Count(std::string_view stage, const engine::DrawList& list);

    bool _inSoftware = false;
    Programs _programs;
    Resources _resources;
    ScenePass _scene{_programs, _resources};
    FlatPass _flat{_programs, _resources};
    std::map<const engine::Camera*, SceneTarget> _targets;
    GlFramebuffer _textureFramebuffer;
    GlVertexArray _noVertices;
    FrameSplit* _split = nullptr;
};

} // namespace quendrix::desktop
