#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/values/key_index.h"

namespace quendrix::engine {

/// A map that is walked in the order its keys were first added. Keys need only `==`: lookups search in line. Keys that
/// are texts are also indexed by their hash once the map outgrows kIndexedFrom entries, so that a reply or a file of a
/// million members costs a million steps to read rather than half a million million. Adding or removing invalidates
/// pointers into it, as with a vector; a key is never to be changed through an iterator.
template <class Key, class Value>
class OrderedMap {
    static constexpr bool kIsIndexed = std::convertible_to<const Key&, std::string_view>;

public:
    using Entry = std::pair<Key, Value>;

    static constexpr std::size_t kIndexedFrom = 16;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            Set(entry.first, entry.second);
        }
    }

    /// Null when the key is absent.
    template <class Like>
    Value* Find(const Like& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class Like>
    const Value* Find(const Like& key) const {
        if constexpr (kIsIndexed) {
            if (_index.IsBuilt()) {
                const auto isKeyAt = [&](std::size_t position) { return _entries[position].first == key; };
                const std::size_t position = _index.Find(std::string_view(key), isKeyAt);
                return position != KeyIndex::npos ? &_entries[position].second : nullptr;
            }
        }
        for (const Entry& entry : _entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }

    template <class Like>
    bool Contains(const Like& key) const {
        return Find(key) != nullptr;
    }

    /// Throws std::out_of_range when the key is absent.
    template <class Like>
    Value& At(const Like& key) {
        return const_cast<Value&>(std::as_const(*this).At(key));
    }
    template <class Like>
    const Value& At(const Like& key) const {
        const Value* value = Find(key);
        if (value == nullptr) {
            throw std::out_of_range("The given key was not present in the dictionary.");
        }
        return *value;
    }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value != nullptr ? *value : Append(key, Value());
    }

    /// False, and nothing changes, when the key is already there.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) {
            return false;
        }
        Append(std::move(key), std::move(value));
        return true;
    }

    /// A key that is already there keeps its place.
    void Set(Key key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            Append(std::move(key), std::move(value));
        }
    }

    template <class Like>
    bool Remove(const Like& key) {
        return RemoveIf([&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    template <class Predicate>
    std::size_t RemoveIf(Predicate predicate) {
        const std::size_t removed = std::erase_if(_entries, predicate);
        if (removed > 0) {
            Reindex();
        }
        return removed;
    }
    void Clear() {
        _entries.clear();
        _index.Drop();
    }

    std::vector<Key> Keys() const { return Column<Key>(&Entry::first); }
    std::vector<Value> Values() const { return Column<Value>(&Entry::second); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// The order counts.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    auto KeyAt() const {
        return [this](std::size_t position) { return std::string_view(_entries[position].first); };
    }

    Value& Append(Key key, Value value) {
        Value& added = _entries.emplace_back(std::move(key), std::move(value)).second;
        if constexpr (kIsIndexed) {
            if (_index.IsBuilt()) {
                _index.Added(_entries.size(), KeyAt());
            } else if (_entries.size() >= kIndexedFrom) {
                _index.Build(_entries.size(), KeyAt());
            }
        }
        return added;
    }

    void Reindex() {
        if constexpr (kIsIndexed) {
            if (_entries.size() >= kIndexedFrom) {
                _index.Build(_entries.size(), KeyAt());
            } else {
                _index.Drop();
            }
        }
    }

    template <class T, class Member>
    std::vector<T> Column(Member member) const {
        std::vector<T> column;
        column.reserve(_entries.size());
        for (const Entry& entry : _entries) {
            column.push_back(entry.*member);
        }
        return column;
    }

    std::vector<Entry> _entries;
    KeyIndex _index;
};

} // namespace quendrix::engine
