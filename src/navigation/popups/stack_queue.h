#pragma once

#include <algorithm>
#include <deque>

namespace quendrix::navigation {

/// A wait list that is joined at either end, and walked from front to back. Taking from an empty one gives `T{}`.
template <class T>
class StackQueue {
public:
    /// At the front.
    void Push(T item) { _items.push_front(std::move(item)); }
    /// At the back.
    void Enqueue(T item) { _items.push_back(std::move(item)); }

    T PeekStack() const { return _items.empty() ? T{} : _items.front(); }
    T PeekQueue() const { return _items.empty() ? T{} : _items.back(); }

    /// From the front.
    T Pop() {
        T item = PeekStack();
        if (!_items.empty()) {
            _items.pop_front();
        }
        return item;
    }

    /// From the back.
    T Dequeue() {
        T item = PeekQueue();
        if (!_items.empty()) {
            _items.pop_back();
        }
        return item;
    }

    /// Pointers to records that have an `Equals` are compared by that.
    bool CheckIfExists(const T& item) const {
        return std::ranges::any_of(_items, [&](const T& waiting) {
            if constexpr (requires { waiting->Equals(*item); }) {
                return waiting->Equals(*item);
            } else {
                return waiting == item;
            }
        });
    }

    int Count() const { return static_cast<int>(_items.size()); }
    void Clear() { _items.clear(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::deque<T> _items;
};

} // namespace quendrix::navigation
