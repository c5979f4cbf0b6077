/*
 * Copies records into compute buffers and passes dispatches on to the one attached device, which
 * is kept as a plain pointer and so must be detached before it is destroyed.
 */
#include "engine/render/compute.h"

#include <stdexcept>

#include "engine/core/state.h"

namespace quendrix::engine {
namespace {

struct AttachedDevice {
    ComputeDevice* device = nullptr;
};

} // namespace

void ComputeBuffer::SetBytes(std::span<const std::byte> bytes) {
    if (bytes.size() > _bytes.size()) {
        throw std::length_error("The records do not fit in the compute buffer");
    }
    std::ranges::copy(bytes, _bytes.begin());
    // Even unchanged records move the version.
    MarkChanged();
}

void ComputeShader::Dispatch(const std::string& kernel, int groups) const {
    if (ComputeDevice* device = State<AttachedDevice>().device) {
        device->Dispatch(*this, kernel, groups);
    }
}

void ComputeDevice::Attach(ComputeDevice* device) {
    State<AttachedDevice>().device = device;
}

} // namespace quendrix::engine
