#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/json/serializer.h"
#include "foundation/collections/observable_collection.h"

namespace quendrix::foundation {

/// A list that raises `Changed`. Its JSON is {"_list":[...]}; items read from JSON are not watched.
template <class T>
class ObservableList final : public ObservableCollection {
public:
    using value_type = T;

    ObservableList() = default;
    ObservableList(const ObservableList& newList) : ObservableCollection(newList), _list(newList._list) {
        for (const T& item : _list) {
            Watch(item);
        }
    }
    /// Whoever is still subscribed hears of it as a last `Clear`.
    ~ObservableList() override {
        engine::Guarded([this] { Clear(); });
    }

    int Count() const { return static_cast<int>(_list.size()); }
    bool Contains(const T& item) const { return std::ranges::find(_list, item) != _list.end(); }

    void Add(T item) {
        _list.push_back(item);
        OnContentsChanged();
        Watch(item);
    }

    /// Removes the first equal item, and tells whether there was one.
    bool Remove(T item) {
        const auto found = std::ranges::find(_list, item);
        if (found == _list.end()) {
            return false;
        }
        _list.erase(found);
        OnContentsChanged();
        Unwatch(item);
        return true;
    }

    /// Raises `Changed` once, even when the list was empty.
    void Clear() {
        for (const T& item : _list) {
            Unwatch(item);
        }
        _list.clear();
        OnContentsChanged();
    }

    /// Throws std::invalid_argument, and copies nothing, when the items do not fit.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || std::ssize(array) - arrayIndex < Count()) {
            throw std::invalid_argument("The items do not fit into the array");
        }
        std::ranges::copy(_list, array.begin() + arrayIndex);
    }

    auto begin() const { return Iterator(*this, _list.begin()); }
    auto end() const { return Iterator(*this, _list.end()); }

    void DescribeJson(engine::JsonMembers& members) { members.Add("_list", _list); }

private:
    std::vector<T> _list;
};

} // namespace quendrix::foundation
