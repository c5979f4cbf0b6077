/*
 * Stores a JSON value as a variant and gives checked access to it. The setters choose one form for
 * each integer, which the accessors and the comparison rely on. The As accessors go through one
 * template that throws JsonError on a mismatch, and the member functions build on them: At on
 * Find, and Find and Set on AsObject.
 */
#include "engine/json/json.h"

#include <limits>

#include <fmt/format.h>

#include "engine/values/number_text.h"

namespace quendrix::engine {

Json::Json() = default;
Json::Json(std::nullptr_t) {}
// A plain cast would carry the float's error into the digits: 0.1F becomes about 0.100000001 as a
// double.
Json::Json(float value) : _value(WidenAsWritten(value)) {}
Json::Json(double value) : _value(value) {}
// The text must be a terminated string, not null.
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array elements) : _value(std::move(elements)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the value by copy or move first allows assigning a value one of its own elements, which
// replacing _value would otherwise destroy too early.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

void Json::SetBool(bool value) {
    _value = value;
}

void Json::SetSigned(std::int64_t value) {
    _value = value;
}

void Json::SetUnsigned(std::uint64_t value) {
    // 5 is stored as signed whatever type it came from, and only values from 2^63 up stay
    // unsigned. Equal integers thus share one variant alternative and compare equal.
    if (std::in_range<std::int64_t>(value)) {
        _value = static_cast<std::int64_t>(value);
    } else {
        _value = value;
    }
}

template <class T>
const T& Json::As(std::string_view kind) const {
    if (!Holds<T>()) {
        throw JsonError(fmt::format("The JSON value is not {}.", kind));
    }
    return std::get<T>(_value);
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

std::int64_t Json::AsInt64() const {
    return As<std::int64_t>("a signed 64-bit integer");
}

std::uint64_t Json::AsUInt64() const {
    const auto* small = std::get_if<std::int64_t>(&_value);
    // A signed value of 0 or more converts; -1 falls through to As, which finds no unsigned value
    // and throws.
    return small != nullptr && *small >= 0 ? *small : As<std::uint64_t>("an unsigned 64-bit integer");
}

double Json::AsDouble() const {
    if (Holds<std::int64_t>()) {
        // Integers beyond 2^53 may be rounded here.
        return static_cast<double>(AsInt64());
    }
    return Holds<std::uint64_t>() ? static_cast<double>(AsUInt64()) : As<double>("a number");
}

const std::string& Json::AsString() const {
    return As<std::string>("a string");
}

const Json::Array& Json::AsArray() const {
    return As<Array>("an array");
}

Json::Array& Json::AsArray() {
    // as_const selects the const overload; without it this function would call itself forever.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const {
    return As<Object>("an object");
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view name) const {
    return IsObject() ? AsObject().Find(name) : nullptr;
}

const Json& Json::At(std::string_view name) const {
    const Json* member = Find(name);
    if (member == nullptr) {
        throw JsonError(fmt::format("The JSON value has no member \"{}\".", name));
    }
    return *member;
}

void Json::Set(std::string name, Json value) {
    if (IsNull()) {
        _value = Object();
    }
    // Throws for anything that is neither null nor an object, leaving the value as it was.
    AsObject().Set(std::move(name), std::move(value));
}

bool Json::operator==(const Json& other) const {
    // Only an integer against a double is compared as doubles, so 5 equals 5.0. Two integers reach
    // the variant comparison below, which keeps all 64 bits.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsDouble() == other.AsDouble();
    }
    if (IsObject() && other.IsObject()) {
        const auto isInOther = [&](const Object::Entry& member) {
            const Json* counterpart = other.Find(member.first);
            return counterpart != nullptr && *counterpart == member.second;
        };
        // The size test rejects an object that has all these members and more.
        return AsObject().size() == other.AsObject().size() && std::ranges::all_of(AsObject(), isInOther);
    }
    // Arrays compare element by element through this same operator, so [5] equals [5.0], but their
    // order counts.
    return _value == other._value;
}

} // namespace quendrix::engine
