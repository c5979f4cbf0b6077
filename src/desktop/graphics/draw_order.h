#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/view.h"

namespace quendrix::desktop {

/// Which variant of the mesh shader draws the material: TEXTURED makes it odd, GLOSSY adds two.
size_t MeshVariantOf(const engine::Material& material);

/// What the fragments of a solid thing's draw are shaded with, and the state around them that a software device keeps
/// with it: the shader's variant, what its fragment stage reads of the material, and which faces are drawn. Each draw
/// after a change of any of these makes the device store its whole state for the fragments again (some 37 kilobytes
/// held until the frame is drawn, and some 20 microseconds), where a change of what the vertices alone read costs it
/// nothing. So do things that differ only in their colour, their lift or their tiling (when repeated) draw alike.
struct FragmentState {
    size_t variant = 0;
    const engine::Texture* texture = nullptr;
    bool repeated = false;
    std::array<engine::Color, 3> palette{};
    float gloss = 0;
    float glow = 0;
    bool twoSided = false;
    /// Wound the other way round.
    bool mirrored = false;

    static FragmentState Of(const engine::DrawItem& item);
    bool operator==(const FragmentState&) const = default;
};

/// The order in which to draw solid things. Those whose distances lie within one band are drawn grouped by their
/// `FragmentState`, which the device then stores once for each group: hidden pixels that a looser order from front to
/// back lets it shade cost less than a store. Each band starts with what the one before it ended with.
class SolidOrder {
public:
    /// Indices into `items`, which come from front to back. Valid until the next call.
    std::span<const uint32_t> Of(std::span<const engine::DrawItem> items);

private:
    /// Kept to spare allocations.
    std::vector<uint32_t> _order;
    std::vector<size_t> _keys;
    /// Those met in this call, in the order first met, which is the same from run to run.
    std::vector<FragmentState> _states;
};

} // namespace quendrix::desktop
