#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

namespace quendrix::stats {
namespace detail {

/// Scrambles the bytes, or unscrambles them when given the same key again.
void Scramble(std::span<std::byte> bytes, std::uint64_t key);

} // namespace detail

/// A number or a text that lies scrambled in memory, so that a memory scanner does not find it by its value.
template <class T>
class Obscured {
public:
    explicit Obscured(T value) { Set(std::move(value)); }

    T Get() const { return Scrambled<T>(_hidden); }
    void Set(T value) { _hidden = Scrambled<Hidden>(std::move(value)); }

private:
    /// A scrambled bool or float would not be a valid one, so numbers hide in plain bytes.
    using Hidden = std::conditional_t<std::is_arithmetic_v<T>, std::array<std::byte, sizeof(T)>, T>;

    template <class To, class From>
    To Scrambled(From value) const {
        if constexpr (std::is_arithmetic_v<T>) {
            auto bytes = std::bit_cast<Hidden>(value);
            detail::Scramble(bytes, _key);
            return std::bit_cast<To>(bytes);
        } else {
            detail::Scramble(std::as_writable_bytes(std::span(value)), _key);
            return value;
        }
    }

    std::uint64_t _key = reinterpret_cast<std::uintptr_t>(this);
    Hidden _hidden{};
};

} // namespace quendrix::stats
