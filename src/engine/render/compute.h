#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/device_resource.h"

namespace quendrix::engine {

/// Records that live on the graphics device, zeroed at first. Shaders see them as a storage block.
class ComputeBuffer final : public DeviceResource {
public:
    ComputeBuffer(int count, int stride) : _stride(stride), _bytes(static_cast<size_t>(count) * stride) {}

    int Count() const { return static_cast<int>(_bytes.size()) / _stride; }
    int Stride() const { return _stride; }

    /// Sets the first records and drops all that shaders wrote. Throws when they do not fit.
    template <class Records>
    void SetData(const Records& records) {
        SetBytes(std::as_bytes(std::span(records)));
    }
    /// As last set; what shaders write stays on the device.
    std::span<const std::byte> Bytes() const { return _bytes; }

private:
    void SetBytes(std::span<const std::byte> bytes);

    int _stride;
    std::vector<std::byte> _bytes;
};

/// Values for a shader's uniforms, and buffers for its storage blocks, by name. Names it lacks are ignored.
using ShaderInput = std::variant<int, float, Vec4, std::vector<float>, std::shared_ptr<ComputeBuffer>>;
using ShaderInputs = std::map<std::string, ShaderInput, std::less<>>;

/// assets/shaders/<name>.comp. A kernel is that file compiled with KERNEL_<kernel> defined.
struct ComputeShader {
    std::string name;
    ShaderInputs inputs;

    /// Runs at once. With no graphics device it does nothing.
    void Dispatch(const std::string& kernel, int groups) const;
};

/// Blended triangles whose corners assets/shaders/<shader>.vert makes from buffers. It also gets `worldToClip`.
struct ProceduralDraw {
    std::string shader;
    /// Defined while the shader is compiled.
    std::vector<std::string> keywords;
    ShaderInputs inputs;
    int vertexCount = 0;
    int instanceCount = 1;
    /// If set, its four ints (vertices, instances, 0, 0) stand in for the two counts.
    std::shared_ptr<ComputeBuffer> arguments;
};

/// The graphics device, as far as the scene needs it between frames.
class ComputeDevice {
public:
    /// Null detaches the device.
    static void Attach(ComputeDevice* device);

    virtual void Dispatch(const ComputeShader& shader, const std::string& kernel, int groups) = 0;

protected:
    ~ComputeDevice() = default;
};

} // namespace quendrix::engine
