#pragma once

// The converters of the standard types. Include engine/json/serializer.h, not this.

namespace quendrix::engine {

template <class T>
concept JsonPlain =
    std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, DateTime> || std::same_as<T, Json>;

/// The plain types are read leniently: a number from its text, a text from a number, an integer from 5.0.
template <class T>
struct PlainJsonConverter {
    static Json Write(const T& value, JsonStyle style);
    static void Read(const Json& json, T& value, JsonStyle style);
};

template <JsonPlain T>
struct JsonConverter<T> : PlainJsonConverter<T> {};

/// An enumeration travels as its number.
template <class T>
    requires std::is_enum_v<T>
struct JsonConverter<T> {
    using Number = std::underlying_type_t<T>;

    static Json Write(T value, JsonStyle style) { return ToJson(static_cast<Number>(value), style); }
    static void Read(const Json& json, T& value, JsonStyle style) {
        value = static_cast<T>(FromJson<Number>(json, style));
    }
};

template <class T>
struct JsonConverter<std::optional<T>> {
    static Json Write(const std::optional<T>& value, JsonStyle style) {
        if (value) {
            return ToJson(*value, style);
        }
        return style == JsonStyle::Flat ? ToJson(T{}, style) : Json();
    }
    static void Read(const Json& json, std::optional<T>& value, JsonStyle style) {
        value = json.IsNull() ? std::nullopt : std::optional<T>(FromJson<T>(json, style));
    }
};

/// Reading makes a T. A pointer to a base class needs a converter of its own, which picks the class by name.
template <class T>
struct JsonConverter<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value, JsonStyle style) {
        return value ? ToJson(*value, style) : Json();
    }
    static void Read(const Json& json, std::shared_ptr<T>& value, JsonStyle style) {
        std::shared_ptr<T> read;
        if (!json.IsNull()) {
            read = std::make_shared<T>();
            ReadJson(json, *read, style);
        }
        value = std::move(read);
    }
};

template <class T>
struct JsonConverter<std::vector<T>> {
    static Json Write(const std::vector<T>& values, JsonStyle style) {
        Json::Array elements;
        for (const T& value : values) {
            elements.push_back(ToJson(value, style));
        }
        return elements;
    }
    static void Read(const Json& json, std::vector<T>& values, JsonStyle style) {
        std::vector<T> read;
        if (!json.IsNull()) {
            for (const Json& element : json.AsArray()) {
                read.push_back(FromJson<T>(element, style));
            }
        }
        values = std::move(read);
    }
};

/// A map is an object. A key is named by the plain text of its JSON, so an enumeration whose own converter writes
/// names is keyed by them.
template <class Key, class Value>
struct JsonConverter<OrderedMap<Key, Value>> {
    static Json Write(const OrderedMap<Key, Value>& map, JsonStyle style) {
        Json::Object members;
        for (const auto& [key, value] : map) {
            members.Set(ToJson(key, style).ToPlainText(), ToJson(value, style));
        }
        return members;
    }
    static void Read(const Json& json, OrderedMap<Key, Value>& map, JsonStyle style) {
        OrderedMap<Key, Value> read;
        if (!json.IsNull()) {
            for (const auto& [name, member] : json.AsObject()) {
                read.Set(FromJson<Key>(name, style), FromJson<Value>(member, style));
            }
        }
        map = std::move(read);
    }
};

} // namespace quendrix::engine
