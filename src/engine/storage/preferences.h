#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace quendrix::engine {

/// Typed values by key, kept between runs. A write is seen at once, and becomes durable together with all others of
/// its frame when that frame ends (see SaveFile).
class Preferences {
public:
    using Value =
        std::variant<bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, std::string>;

    static Preferences& Plain();
    /// A second store whose values are scrambled and checksummed in the file. That stops casual editing; it keeps
    /// no secret from someone who has the file.
    static Preferences& Obscured();

    /// True for a damaged entry too.
    bool HasKey(std::string_view key) const { return _entries.contains(key); }

    /// None when the entry is absent, damaged or not exactly a T.
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const T* value = std::get_if<T>(FindValue(key));
        return value != nullptr ? std::optional<T>(*value) : std::nullopt;
    }
    template <class T>
    T Get(std::string_view key, std::type_identity_t<T> fallback = {}) const {
        return Find<T>(key).value_or(std::move(fallback));
    }
    int GetInt(std::string_view key, int fallback = 0) const { return Get<int>(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// The entry takes the type of the argument: Set("volume", 1) is not read by Get<float>.
    void Set(std::string_view key, Value value);
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    void DeleteKey(std::string_view key);

private:
    friend class SaveFile;

    const Value* FindValue(std::string_view key) const;

    /// An empty value marks a damaged entry.
    std::map<std::string, std::optional<Value>, std::less<>> _entries;
    std::set<std::string> _unsavedKeys;
};

} // namespace quendrix::engine
