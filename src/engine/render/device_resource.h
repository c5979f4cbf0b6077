#pragma once

#include <cstdint>
#include <memory>

namespace quendrix::engine {

/// Data of which the graphics device keeps a copy. The device brings its copy up to date when the version has moved,
/// and frees it when the resource is gone.
class DeviceResource {
public:
    DeviceResource() = default;
    DeviceResource(const DeviceResource&) = delete;
    DeviceResource& operator=(const DeviceResource&) = delete;

    uint32_t Version() const { return *_version; }
    /// Stands for this resource and no other, and expires with it.
    std::weak_ptr<const void> Identity() const { return _version; }
    /// Names this resource and no other for as long as a weak pointer from `Identity` lives: the version and the
    /// count of its pointers are one block, which stays allocated while any weak pointer to it does.
    const void* Key() const { return _version.get(); }

protected:
    ~DeviceResource() = default;
    void MarkChanged() { ++*_version; }

private:
    std::shared_ptr<uint32_t> _version = std::make_shared<uint32_t>(1);
};

} // namespace quendrix::engine
