#pragma once

#include <memory>

#include "engine/render/compute.h"
#include "engine/render/drawable.h"

namespace quendrix::match {

/// Ribbons whose nodes and vertices stay on the graphics device, where a compute shader builds them. They face the
/// main camera. The buffers are made in the first frame in which the component is on.
class ComputeTrailBase : public engine::Drawable {
public:
    /// The records are laid out as in shaders/compute_trail_records.glsl.
    struct Node {
        engine::Vec3 pos{0};
        /// The game time at which it was added.
        float time = 0;
        engine::Vec4 color{0};
    };

    struct Vertex {
        engine::Vec3 pos{0};
        engine::Vec2 uv{0};
        engine::Vec4 color{0};
    };

    enum class LerpType { None, Spline };

    void Describe(engine::Fields& fields) override;
    void Submit(engine::View& view) const final;
    /// After whatever moves its object.
    int ExecutionOrder() const override { return 1000; }

protected:
    using Buffer = std::shared_ptr<engine::ComputeBuffer>;

    template <class Record>
    static Buffer MakeBuffer(int count) {
        return std::make_shared<engine::ComputeBuffer>(count, sizeof(Record));
    }
    static int GroupsFor(int count, int groupWidth) { return (count + groupWidth - 1) / groupWidth; }

    virtual int TrailNumMax() const = 0;
    virtual void InitBuffer();
    /// Once a frame.
    virtual void UpdateVertex() = 0;
    virtual void Draw(engine::View& view) const;

    /// A compute shader with the parameters and the two buffers that every kernel may use.
    engine::ComputeShader CommonShader(const std::string& name) const;
    /// Draws every trail.
    engine::ProceduralDraw CommonDraw() const;
    int IndexNumPerTrail() const { return (_nodeNumPerTrail - 1) * 6; }

    std::string _cs;
    float _inputPerSec = 60;
    /// The most nodes that one frame adds.
    int _inputNumMax = 5;
    LerpType _lerpType = LerpType::Spline;
    float _minNodeDistance = 0.1F;
    int _nodeNumPerTrail = 0;
    Buffer _nodeBuffer;

private:
    void OnLateUpdate() final;

    engine::Color _color;
    float _life = 10;
    float _startWidth = 1;
    float _endWidth = 1;
    bool _draw = true;
    /// This frame's allowance of nodes, with the fraction that the last one left.
    float _inputNumCurrent = 0;
    Buffer _vertexBuffer;
    Buffer _indexBuffer;
};

} // namespace quendrix::match
