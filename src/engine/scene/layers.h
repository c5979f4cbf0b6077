#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quendrix::engine {

struct Field;

/// The layers that objects are sorted into, numbered in the order of project/layers. Layer 0 is "Default".
class Layers {
public:
    static constexpr int kMaxCount = 32;

    /// Throws for an unknown name.
    static int Index(std::string_view name);
    static int Index(const Field& name);
    static const std::string& Name(int index);
};

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~std::uint32_t{0}}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// A list of layer names, or `all`.
void Decode(const Field& field, LayerMask& mask);

} // namespace quendrix::engine
