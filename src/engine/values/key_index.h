#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quendrix::engine {

/// SipHash-2-4 of the text under this process's own key, drawn once from the system's entropy, so that nobody who
/// sends keys can choose ones that collide. Its values never reach the order of anything that can be seen.
std::uint64_t KeyedHash(std::string_view text);
/// The same under a given key, for checking against known values.
std::uint64_t SipHash(std::string_view text, std::uint64_t key0, std::uint64_t key1);

/// The positions of a table's keys by their hash: open addressing, at most half full. It holds positions alone, so
/// each lookup asks the table for the key at a position; it is only looked up, never walked.
class KeyIndex {
public:
    KeyIndex() = default;
    KeyIndex(const KeyIndex& other) : _slots(other._slots ? std::make_unique<Slots>(*other._slots) : nullptr) {}
    KeyIndex(KeyIndex&& other) noexcept = default;
    KeyIndex& operator=(const KeyIndex& other) {
        if (this != &other) {
            *this = KeyIndex(other);
        }
        return *this;
    }
    KeyIndex& operator=(KeyIndex&& other) noexcept = default;
    ~KeyIndex() = default;

    bool IsBuilt() const { return _slots != nullptr; }
    void Drop() { _slots.reset(); }

    /// Indexes positions 0 to count - 1 afresh; `keyAt(position)` gives the key there.
    template <class KeyAt>
    void Build(std::size_t count, KeyAt keyAt) {
        std::size_t capacity = 16;
        while (capacity < 2 * (count + 1)) {
            capacity *= 2;
        }
        _slots = std::make_unique<Slots>(capacity, kEmpty);
        for (std::size_t position = 0; position < count; ++position) {
            Place(KeyedHash(keyAt(position)), position);
        }
    }

    /// Notes the key just added at position count - 1.
    template <class KeyAt>
    void Added(std::size_t count, KeyAt keyAt) {
        if (2 * count > _slots->size()) {
            Build(count, keyAt);
        } else {
            Place(KeyedHash(keyAt(count - 1)), count - 1);
        }
    }

    /// The position of the key, or `npos`; `isKeyAt(position)` compares the key with the one there.
    template <class IsKeyAt>
    std::size_t Find(std::string_view key, IsKeyAt isKeyAt) const {
        const std::size_t mask = _slots->size() - 1;
        for (std::size_t slot = KeyedHash(key) & mask;; slot = (slot + 1) & mask) {
            const std::size_t position = (*_slots)[slot];
            if (position == kEmpty || isKeyAt(position)) {
                return position == kEmpty ? npos : position;
            }
        }
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    using Slots = std::vector<std::uint32_t>;
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    void Place(std::uint64_t hash, std::size_t position) {
        const std::size_t mask = _slots->size() - 1;
        std::size_t slot = hash & mask;
        while ((*_slots)[slot] != kEmpty) {
            slot = (slot + 1) & mask;
        }
        (*_slots)[slot] = static_cast<std::uint32_t>(position);
    }

    std::unique_ptr<Slots> _slots;
};

} // namespace quendrix::engine
