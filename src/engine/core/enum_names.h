#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace quendrix::engine {
namespace detail {

inline constexpr int kNamedEnumValues = 128;

/// Reads an enumerator's name out of the compiler's signature, "... [Value = Side::Home]" or "... = (Side)7]".
template <auto Value>
consteval std::string_view EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(":) ") + 1);
    return name.front() <= '9' ? std::string_view() : name;
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}(std::make_integer_sequence<int, kNamedEnumValues>());

} // namespace detail

/// The name of a scoped enumeration's value in 0..127; empty for any other.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<long long>(value);
    return index >= 0 && index < detail::kNamedEnumValues ? detail::kEnumNames<Enum>[index] : std::string_view();
}

/// The value with exactly this name.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int value = 0; value < detail::kNamedEnumValues && !name.empty(); ++value) {
        if (detail::kEnumNames<Enum>[value] == name) {
            return static_cast<Enum>(value);
        }
    }
    return std::nullopt;
}

} // namespace quendrix::engine
