#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace quendrix::engine {

class Object;

/// One authored value. A type becomes readable through a `Describe(Fields&)` method, or through an overload of
/// `void Decode(const Field&, T&)` in its namespace. Every accessor throws `AssetError` on a value of the wrong shape.
struct Field {
    const DataNode* node = nullptr;
    /// Inside a template: the object that carries the value, and the root of the file that wrote it.
    Object* bearer = nullptr;
    Object* root = nullptr;

    bool IsNull() const { return node->kind == DataNode::Kind::Null; }
    bool IsScalar() const { return node->kind == DataNode::Kind::Scalar; }
    bool IsList() const { return node->kind == DataNode::Kind::List; }
    bool IsMap() const { return node->kind == DataNode::Kind::Map; }

    const std::string& Key() const { return node->key; }
    const std::string& Text() const;
    /// A null value reads as an empty list or map.
    std::vector<Field> Items() const;
    std::vector<Field> Items(std::size_t count) const;
    std::vector<Field> Members() const;

    template <class T>
    T As() const {
        T value{};
        Decode(*this, value);
        return value;
    }

    [[noreturn]] void Fail(std::string_view problem) const { node->Fail(problem); }
};

/// The authored fields of one component or record, which it claims by name in its `Describe`.
class Fields {
public:
    explicit Fields(const Field& map) : Fields(*map.node, map.Members()) {}
    Fields(const DataNode& where, std::vector<Field> members);

    template <class T>
    void Required(std::string_view name, T& value) {
        if (!Optional(name, value)) {
            FailMissing(name);
        }
    }

    /// Leaves `value` alone when the field is absent; returns whether it was there.
    template <class T>
    bool Optional(std::string_view name, T& value) {
        const std::optional<Field> field = Take(name);
        if (field) {
            Decode(*field, value);
        }
        return field.has_value();
    }

    /// Claims a field to read it by hand.
    std::optional<Field> Take(std::string_view name);
    /// Throws for a field that nothing claimed.
    void RefuseUnknown() const;
    [[noreturn]] void Fail(std::string_view problem) const { _where->Fail(problem); }

private:
    [[noreturn]] void FailMissing(std::string_view name) const;

    const DataNode* _where;
    std::vector<Field> _members;
    std::vector<bool> _claimed;
};

void Decode(const Field& field, bool& value);
void Decode(const Field& field, double& value);
void Decode(const Field& field, float& value);
void Decode(const Field& field, std::string& value);
/// `[x, y]`, or one number for every axis; likewise the longer vectors.
void Decode(const Field& field, Vec2& value);
void Decode(const Field& field, Vec3& value);
void Decode(const Field& field, Vec4& value);
/// Euler angles in degrees.
void Decode(const Field& field, Quat& value);
/// `"#RRGGBB"`, `"#RRGGBBAA"`, `[r, g, b]`, `[r, g, b, a]`, or a name from project/colors.
void Decode(const Field& field, Color& value);

namespace detail {

std::int64_t DecodeInteger(const Field& field, std::int64_t min, std::uint64_t max);
int DecodeEnumerator(const Field& field, std::span<const std::string_view> names);

} // namespace detail

template <std::integral T>
void Decode(const Field& field, T& value) {
    value = static_cast<T>(detail::DecodeInteger(field, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

/// By the enumerator's name, ignoring case and hyphens: `top-right` is `TopRight`.
template <class Enum>
    requires std::is_enum_v<Enum>
void Decode(const Field& field, Enum& value) {
    value = static_cast<Enum>(detail::DecodeEnumerator(field, detail::kEnumNames<Enum>));
}

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

template <Described T>
void Decode(const Field& field, T& value) {
    Fields fields(field);
    value.Describe(fields);
    fields.RefuseUnknown();
}

template <class T>
void Decode(const Field& field, std::optional<T>& value) {
    value = field.IsNull() ? std::nullopt : std::optional<T>(field.As<T>());
}

template <class T>
void Decode(const Field& field, std::vector<T>& values) {
    values.clear();
    for (const Field& item : field.Items()) {
        values.push_back(item.As<T>());
    }
}

template <class T, std::size_t N>
void Decode(const Field& field, std::array<T, N>& values) {
    const std::vector<Field> items = field.Items(N);
    for (std::size_t index = 0; index < N; ++index) {
        Decode(items[index], values[index]);
    }
}

template <class First, class Second>
void Decode(const Field& field, std::pair<First, Second>& pair) {
    const std::vector<Field> items = field.Items(2);
    Decode(items[0], pair.first);
    Decode(items[1], pair.second);
}

/// Reads the key of a map's member as a value.
template <class Key>
Key DecodeKey(const Field& member) {
    const DataNode key{DataNode::Kind::Scalar, {}, member.Key(), {}, member.node->file, member.node->line};
    return Field{&key, member.bearer, member.root}.As<Key>();
}

template <class Key, class T, class Less>
void Decode(const Field& field, std::map<Key, T, Less>& values) {
    values.clear();
    for (const Field& member : field.Members()) {
        values.emplace(DecodeKey<Key>(member), member.As<T>());
    }
}

} // namespace quendrix::engine
