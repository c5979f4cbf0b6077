#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "engine/values/date_time.h"

/// Turns values into JSON and back. A record lists its members once, for both directions:
///
///     struct Item {
///         int id = 0;
///         std::vector<std::string> tags;
///
///         void DescribeJson(engine::JsonMembers& members) {
///             members.Add("id", id);
///             members.Add("tags", tags);
///         }
///     };
///
/// It may also have public `OnBeforeSerialize()` and `OnAfterDeserialize()` steps. Reading ignores unknown members
/// and leaves absent ones as they were. Any other type takes part through a specialisation of JsonConverter.
namespace quendrix::engine {

enum class JsonStyle {
    /// Nothing is null: an absent value is written as its type's default, and a whole float has no ".0". A member
    /// that is null or of the wrong kind is passed over when read.
    Flat,
    /// An absent value is null, and a member that cannot be converted throws JsonError.
    Full,
};

/// Specialise with `static Json Write(const T&, JsonStyle)` and `static void Read(const Json&, T&, JsonStyle)`.
template <class T>
struct JsonConverter;

template <class T>
Json ToJson(const T& value, JsonStyle style = JsonStyle::Full) {
    return JsonConverter<T>::Write(value, style);
}

/// Reads over an existing value. Throws JsonError.
template <class T>
void ReadJson(const Json& json, T& value, JsonStyle style = JsonStyle::Full) {
    JsonConverter<T>::Read(json, value, style);
}

template <class T>
T FromJson(const Json& json, JsonStyle style = JsonStyle::Full) {
    T value{};
    ReadJson(json, value, style);
    return value;
}

/// Compact text in the full style, and back. Reading throws JsonError.
template <class T>
std::string Serialize(const T& value) {
    return ToJson(value).ToString();
}
template <class T>
T Deserialize(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

/// Text in the flat style, and back. Reading throws JsonError for a text that is not JSON (the empty text
/// included) or, for a record, not an object.
template <class T>
std::string ToFlatJson(const T& value, bool indented = false) {
    const Json json = ToJson(value, JsonStyle::Flat);
    return indented ? json.ToIndentedString(4) : json.ToString();
}
template <class T>
T FromFlatJson(std::string_view text) {
    return FromJson<T>(Json::Parse(text), JsonStyle::Flat);
}

/// What a record's DescribeJson is given, once to write it or once to read it.
class JsonMembers {
public:
    /// For writing.
    explicit JsonMembers(JsonStyle style) : _style(style) {}
    /// For reading.
    JsonMembers(const Json::Object& source, JsonStyle style) : _source(&source), _style(style) {}

    JsonStyle Style() const { return _style; }
    bool IsReading() const { return _source != nullptr; }

    template <class T>
    void Add(std::string_view name, T& value) {
        if (!IsReading()) {
            AddWriteOnly(name, value);
        } else if (const Json* member = _source->Find(name)) {
            try {
                ReadJson(*member, value, _style);
            } catch (const JsonError& error) {
                Reject(name, error);
            }
        }
    }

    /// A computed member, or a type name.
    template <class T>
    void AddWriteOnly(std::string_view name, const T& value) {
        if (!IsReading()) {
            Write(name, ToJson(value, _style));
        }
    }

    Json TakeWritten() { return std::move(_written); }

private:
    void Write(std::string_view name, Json value);
    void Reject(std::string_view name, const JsonError& error) const;

    const Json::Object* _source = nullptr;
    Json::Object _written;
    JsonStyle _style;
};

template <class T>
concept JsonRecord = requires(T& record, JsonMembers& members) { record.DescribeJson(members); };

template <JsonRecord T>
struct JsonConverter<T> {
    static Json Write(const T& value, JsonStyle style) {
        // One description serves both directions, so it cannot be const; writing only reads the members.
        T& record = const_cast<T&>(value);
        if constexpr (requires { record.OnBeforeSerialize(); }) {
            record.OnBeforeSerialize();
        }
        JsonMembers members(style);
        record.DescribeJson(members);
        return members.TakeWritten();
    }

    static void Read(const Json& json, T& record, JsonStyle style) {
        JsonMembers members(json.AsObject(), style);
        record.DescribeJson(members);
        if constexpr (requires { record.OnAfterDeserialize(); }) {
            record.OnAfterDeserialize();
        }
    }
};

} // namespace quendrix::engine

#include "engine/json/converters.h"
