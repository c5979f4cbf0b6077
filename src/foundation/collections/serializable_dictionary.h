#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/json/serializer.h"
#include "engine/values/ordered_map.h"

/// Tables that are stored as two parallel arrays. The two families differ in their member names and in how they take
/// arrays of unequal length; stored texts depend on both.
namespace quendrix::foundation {

/// What both families can do beyond an ordered map.
template <class Key, class Value>
class Dictionary : public engine::OrderedMap<Key, Value> {
public:
    using engine::OrderedMap<Key, Value>::OrderedMap;

    int Count() const { return static_cast<int>(this->size()); }
    bool ContainsKey(const Key& key) const { return this->Contains(key); }
    std::optional<Value> TryGetValue(const Key& key) const {
        const Value* value = this->Find(key);
        return value != nullptr ? std::optional<Value>(*value) : std::nullopt;
    }

    /// Throws std::invalid_argument when the key is already there.
    void Add(Key key, Value value) {
        if (!this->TryAdd(std::move(key), std::move(value))) {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
    }

    bool ContainsPair(const Key& key, const Value& value) const { return TryGetValue(key) == value; }
    bool RemovePair(const Key& key, const Value& value) { return ContainsPair(key, value) && this->Remove(key); }

protected:
    /// None when the member is absent or null.
    template <class T>
    static std::optional<std::vector<T>> ReadArray(engine::JsonMembers& members, std::string_view name) {
        std::optional<std::vector<T>> array;
        members.Add(name, array);
        return array;
    }
};

/// In an asset, either family is written as a plain map.
template <class Key, class Value>
void Decode(const engine::Field& field, Dictionary<Key, Value>& dictionary) {
    dictionary.Clear();
    for (const engine::Field& member : field.Members()) {
        dictionary.Set(engine::DecodeKey<Key>(member), member.As<Value>());
    }
}

/// The game's family: {"_keys":[...],"_values":[...]}. A key without a value gets the default one.
template <class Key, class Value>
class SerializableDictionary : public Dictionary<Key, Value> {
public:
    using Dictionary<Key, Value>::Dictionary;

    void DescribeJson(engine::JsonMembers& members) {
        members.AddWriteOnly("_keys", this->Keys());
        members.AddWriteOnly("_values", this->Values());
        if (members.IsReading()) {
            Rebuild(this->template ReadArray<Key>(members, "_keys"),
                    this->template ReadArray<Value>(members, "_values"));
        }
    }

private:
    void Rebuild(const std::optional<std::vector<Key>>& keys, const std::optional<std::vector<Value>>& values) {
        if (!keys || !values) {
            return;
        }
        this->Clear();
        for (std::size_t i = 0; i < keys->size(); ++i) {
            this->Set((*keys)[i], i < values->size() ? (*values)[i] : Value{});
        }
    }
};

namespace utility {

/// The utility package's family: {"m_keys":[...],"m_values":[...]}, the values in the form `Storage`. Arrays of
/// unequal length are not read at all.
template <class Key, class Value, class Storage>
class SerializableDictionaryBase : public Dictionary<Key, Value> {
public:
    using Dictionary<Key, Value>::Dictionary;

    void DescribeJson(engine::JsonMembers& members) {
        if (members.IsReading()) {
            Rebuild(this->template ReadArray<Key>(members, "m_keys"),
                    this->template ReadArray<Storage>(members, "m_values"));
            return;
        }
        std::vector<Storage> storage(this->size());
        for (std::size_t i = 0; const auto& entry : *this) {
            SetValue(storage, i++, entry.second);
        }
        members.AddWriteOnly("m_keys", this->Keys());
        members.AddWriteOnly("m_values", storage);
    }

protected:
    virtual Value GetValue(const std::vector<Storage>& storage, std::size_t i) const = 0;
    virtual void SetValue(std::vector<Storage>& storage, std::size_t i, const Value& value) const = 0;

private:
    void Rebuild(const std::optional<std::vector<Key>>& keys, const std::optional<std::vector<Storage>>& storage) {
        if (!keys || !storage || keys->size() != storage->size()) {
            return;
        }
        this->Clear();
        for (std::size_t i = 0; i < keys->size(); ++i) {
            this->Set((*keys)[i], GetValue(*storage, i));
        }
    }
};

template <class Key, class Value>
class SerializableDictionary final : public SerializableDictionaryBase<Key, Value, Value> {
public:
    using SerializableDictionaryBase<Key, Value, Value>::SerializableDictionaryBase;

private:
    Value GetValue(const std::vector<Value>& storage, std::size_t i) const override { return storage[i]; }
    void SetValue(std::vector<Value>& storage, std::size_t i, const Value& value) const override { storage[i] = value; }
};

} // namespace utility
} // namespace quendrix::foundation
