#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quendrix::engine {

/// A parameter's name, hashed. A literal converts to it; keep a constant for one that is written every frame.
class ParameterId {
public:
    constexpr ParameterId(std::string_view name) {
        for (const char letter : name) {
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3U;
        }
    }
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}

    constexpr bool operator==(const ParameterId&) const = default;

private:
    std::uint64_t _hash = 0xCBF29CE484222325U;
};

enum class ParameterKind { Float, Int, Bool, Trigger };

/// A named input of a graph. Every parameter starts at 0, or false.
struct AnimatorParameter {
    std::string name;
    ParameterKind kind;
    ParameterId id;
};

} // namespace quendrix::engine
