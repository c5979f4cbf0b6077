#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "foundation/collections/observable_collection.h"
#include "foundation/collections/serializable_dictionary.h"

namespace quendrix::foundation {

/// A dictionary in insertion order that raises `Changed`. Its JSON is that of `SerializableDictionary`; values read
/// from JSON are not watched.
template <class Key, class Value>
class ObservableDict final : public ObservableCollection {
public:
    using value_type = std::pair<Key, Value>;

    ObservableDict() = default;
    ObservableDict(const ObservableDict& other) : ObservableCollection(other), _dict(other._dict) {
        for (const auto& [key, value] : _dict) {
            Watch(value);
        }
    }
    /// Whoever is still subscribed hears of it as a last `Clear`.
    ~ObservableDict() override {
        engine::Guarded([this] { Clear(); });
    }

    int Count() const { return _dict.Count(); }
    std::vector<Key> Keys() const { return _dict.Keys(); }
    std::vector<Value> Values() const { return _dict.Values(); }
    bool ContainsKey(const Key& key) const { return _dict.ContainsKey(key); }
    bool Contains(const value_type& item) const { return _dict.ContainsPair(item.first, item.second); }
    std::optional<Value> TryGetValue(const Key& key) const { return _dict.TryGetValue(key); }
    /// Throws std::out_of_range when the key is absent.
    const Value& At(const Key& key) const { return _dict.At(key); }

    /// Adds or replaces. Unlike `Add` it does not watch the value, and it goes on watching the one it replaces.
    void Set(Key key, Value value) {
        _dict.Set(std::move(key), std::move(value));
        OnContentsChanged();
    }

    /// Throws std::invalid_argument when the key is already there.
    void Add(Key key, Value value) {
        _dict.Add(std::move(key), value);
        OnContentsChanged();
        Watch(value);
    }
    void Add(const value_type& item) { Add(item.first, item.second); }

    bool Remove(Key key) {
        const Value* value = _dict.Find(key);
        if (value == nullptr) {
            return false;
        }
        Unwatch(*value);
        _dict.Remove(key);
        OnContentsChanged();
        return true;
    }

    /// Raises `Changed` once, even when the dictionary was empty.
    void Clear() {
        for (const auto& [key, value] : _dict) {
            Unwatch(value);
        }
        _dict.Clear();
        OnContentsChanged();
    }

    auto begin() const { return Iterator(*this, _dict.begin()); }
    auto end() const { return Iterator(*this, _dict.end()); }

    void DescribeJson(engine::JsonMembers& members) { _dict.DescribeJson(members); }

private:
    SerializableDictionary<Key, Value> _dict;
};

} // namespace quendrix::foundation
