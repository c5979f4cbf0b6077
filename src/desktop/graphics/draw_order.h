#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/view.h"

namespace quendrix::desktop {

/// Which variant of the mesh shader draws the material: TEXTURED makes it odd, GLOSSY adds two.
size_t MeshVariantOf(const engine::Material& material);

/// The order in which to draw solid things. Those whose distances lie within one band are drawn grouped: a change of
/// what the fragments are shaded with makes a software device store its whole state for them again (tens of
/// kilobytes, some 20 microseconds), while hidden pixels that a looser order from front to back lets it shade cost less
/// than that.
class SolidOrder {
public:
    /// Indices into `items`, which come from front to back. Valid until the next call.
    std::span<const uint32_t> Of(std::span<const engine::DrawItem> items);

private:
    /// Kept to spare allocations.
    std::vector<uint32_t> _order;
    std::vector<size_t> _keys;
    std::vector<const engine::Material*> _materials;
};

} // namespace quendrix::desktop
