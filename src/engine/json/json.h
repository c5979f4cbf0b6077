#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/values/ordered_map.h"

namespace quendrix::engine {

/// A text that is not JSON, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order and integers all 64 bits.
///
///     const Json reply = Json::Object{{"code", 0}, {"names", Json::Array{"a", "b"}}};
class Json {
public:
    using Array = std::vector<Json>;
    using Object = OrderedMap<std::string, Json>;

    static constexpr int kMaxDepth = 256;
    /// The most values that a text from a server may hold. The largest reply the game meets, of some 25 kB, cannot hold
    /// 13,000; a reply of 8 MiB of tiny members holds 700,000, which take some 120 MiB to read.
    static constexpr std::size_t kMaxReplyValues = 100'000;

    Json();
    Json(std::nullptr_t);
    template <std::integral T>
    Json(T value) : Json() {
        if constexpr (std::same_as<T, bool>) {
            SetBool(value);
        } else if constexpr (std::is_signed_v<T>) {
            SetSigned(value);
        } else {
            SetUnsigned(value);
        }
    }
    /// Written with the fewest digits that read back as the same float.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array elements);
    Json(Object members);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Strict: exactly one value, nested no deeper than kMaxDepth, and of no more than `maxValues` values, counting
    /// each member, element and container. Throws JsonError.
    static Json Parse(std::string_view text, std::size_t maxValues = SIZE_MAX);
    static std::optional<Json> TryParse(std::string_view text);

    /// No white space at all. A whole float is "5.0"; NaN and the infinities are the strings of their names.
    std::string ToString() const;
    std::string ToIndentedString(int indent = 2) const;
    /// A string's own characters, "True" or "False", a number without ".0", else the JSON. Null throws.
    std::string ToPlainText() const;

    bool IsNull() const { return Holds<std::nullptr_t>(); }
    bool IsBool() const { return Holds<bool>(); }
    /// A number written without a point or an exponent.
    bool IsInteger() const { return Holds<std::int64_t>() || Holds<std::uint64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Object>(); }

    /// These throw JsonError for a value of another kind, and for an integer out of range.
    bool AsBool() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view name) const;
    /// Throws JsonError where Find gives null.
    const Json& At(std::string_view name) const;
    /// Adds or replaces a member. A null value becomes an object first.
    void Set(std::string name, Json value);

    /// Numbers are compared by value, and objects whatever the order of their members.
    bool operator==(const Json& other) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(_value);
    }
    template <class T>
    const T& As(std::string_view kind) const;
    void SetBool(bool value);
    void SetSigned(std::int64_t value);
    void SetUnsigned(std::uint64_t value);

    /// The unsigned form holds only what the signed one cannot.
    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> _value;
};

} // namespace quendrix::engine
