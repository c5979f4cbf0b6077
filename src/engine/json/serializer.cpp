/*
 * Converts plain values to and from Json, and holds the parts of JsonMembers that need no
 * template. Most reads go through the value's plain text, so a number held in a string is accepted
 * as well. A failed conversion throws JsonError, which JsonMembers::Add passes to Reject, where
 * the style decides whether the member is skipped or the whole read fails.
 */
#include "engine/json/serializer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/values/number_text.h"

namespace quendrix::engine {
namespace {

template <class T>
T Converted(std::optional<T> value, std::string_view kind) {
    if (!value) {
        throw JsonError(fmt::format("The JSON value is not {}.", kind));
    }
    return *value;
}

template <class T>
Json WritePlain(const T& value, JsonStyle style) {
    if constexpr (std::same_as<T, DateTime>) {
        return value.ToString(DateFormat::Iso);
    } else if constexpr (std::floating_point<T>) {
        // Infinity, NaN and large values fail the first test, so the cast to a 64-bit integer
        // stays in range. In the flat style 3.0 becomes 3, while 2.5 stays as it is.
        const bool isWhole = std::abs(value) < 1e15 && value == std::trunc(value);
        return style == JsonStyle::Flat && isWhole ? Json(static_cast<std::int64_t>(value)) : Json(value);
    } else {
        return value;
    }
}

template <class T>
T ReadPlain(const Json& json, JsonStyle style) {
    if constexpr (std::same_as<T, Json>) {
        return json;
    } else if constexpr (std::same_as<T, DateTime>) {
        return Converted(DateTime::Parse(json.AsString()), "a date");
    } else if constexpr (std::same_as<T, std::string>) {
        // A null reads as the empty text in both styles. For numbers, ToPlainText throws on null
        // instead, so a flat member keeps the value it had.
        if (json.IsNull()) {
            return {};
        }
        return json.IsArray() || json.IsObject() ? json.AsString() : json.ToPlainText();
    } else if constexpr (std::same_as<T, bool>) {
        return json.IsNumber() ? json.AsDouble() != 0 : Converted(ParseBool(json.ToPlainText()), "true or false");
    } else if constexpr (std::same_as<T, float>) {
        return Converted(ParseFloat(json.ToPlainText()), "a 32-bit float");
    } else if constexpr (std::same_as<T, double>) {
        return Converted(ParseDouble(json.ToPlainText()), "a number");
    } else {
        // In the flat style 3.9 reads as 3 and -3.9 as -3. The full style leaves the fraction in
        // the text, where ParseInteger finds no integer, though 3.0 passes as "3".
        const bool dropsFraction = style == JsonStyle::Flat && json.IsNumber() && !json.IsInteger();
        const Json whole = dropsFraction ? Json(std::trunc(json.AsDouble())) : json;
        return Converted(ParseInteger<T>(whole.ToPlainText()), "an integer in range");
    }
}

} // namespace

template <class T>
Json PlainJsonConverter<T>::Write(const T& value, JsonStyle style) {
    return WritePlain(value, style);
}

template <class T>
void PlainJsonConverter<T>::Read(const Json& json, T& value, JsonStyle style) {
    value = ReadPlain<T>(json, style);
}

// The bodies above are visible only here, so a plain type without a line in this list fails to
// link.
template struct PlainJsonConverter<bool>;
template struct PlainJsonConverter<std::int8_t>;
template struct PlainJsonConverter<std::uint8_t>;
template struct PlainJsonConverter<std::int16_t>;
template struct PlainJsonConverter<std::uint16_t>;
template struct PlainJsonConverter<std::int32_t>;
template struct PlainJsonConverter<std::uint32_t>;
template struct PlainJsonConverter<std::int64_t>;
template struct PlainJsonConverter<std::uint64_t>;
template struct PlainJsonConverter<float>;
template struct PlainJsonConverter<double>;
template struct PlainJsonConverter<std::string>;
template struct PlainJsonConverter<DateTime>;
template struct PlainJsonConverter<Json>;

void JsonMembers::Write(std::string_view name, Json value) {
    _written.Set(std::string(name), std::move(value));
}

void JsonMembers::Reject(std::string_view name, const JsonError& error) const {
    // Each enclosing record adds its own member name, so an error two levels down reads like
    // "owner: id: ...". In the flat style the return lets Add go on to the next member.
    if (_style == JsonStyle::Full) {
        throw JsonError(fmt::format("{}: {}", name, error.what()));
    }
}

} // namespace quendrix::engine
