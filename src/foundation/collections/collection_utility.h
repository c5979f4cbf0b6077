#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace quendrix::foundation {

/// Picks, shuffles and filters over indexable lists, drawing from the random stream that decides play. Ranges
/// exclude their end, and an index outside the list throws std::out_of_range.
class CollectionUtility {
public:
    template <class List>
    static typename List::value_type GetRandomElement(const List& list) {
        return GetRandomElement(list, 0, static_cast<int>(list.size()));
    }

    template <class List>
    static typename List::value_type GetRandomElement(const List& list, int startIndex, int endIndex) {
        return list.at(engine::Random().Range(startIndex, endIndex));
    }

    template <class List>
    static void Shuffle(List& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) {
            std::swap(list[i], list[engine::Random().Range(i, count)]);
        }
    }

    /// Leaves out null pointers, empty handles and empty optionals.
    template <class List, class T = typename List::value_type>
    static std::vector<T> Subset(const List& list, int startIndex, int endIndex) {
        std::vector<T> subset;
        for (int i = startIndex; i < endIndex; ++i) {
            if (!IsNone(list.at(i))) {
                subset.push_back(list[i]);
            }
        }
        return subset;
    }

    /// An empty predicate lets everything through.
    template <class List, class T = typename List::value_type>
    static std::vector<T> Where(const List& list,
                                const std::type_identity_t<std::function<bool(const T&)>>& predicate) {
        std::vector<T> matches;
        std::ranges::copy_if(list, std::back_inserter(matches),
                             [&](const T& element) { return !predicate || predicate(element); });
        return matches;
    }

    /// Where the very same object is, not an equal one; -1 when it is not in the list. Pointers and handles stand for
    /// what they point at.
    template <class List, class Item>
    static int IndexOf(const List& list, const Item& item) {
        const auto found =
            std::ranges::find_if(list, [&](const auto& element) { return AddressOf(element) == AddressOf(item); });
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

private:
    template <class T>
    static constexpr bool kIsNullable = requires(const T& value) { *value; };

    template <class T>
    static bool IsNone(const T& element) {
        if constexpr (kIsNullable<T>) {
            return !element;
        }
        return false;
    }

    template <class T>
    static const void* AddressOf(const T& element) {
        if constexpr (kIsNullable<T>) {
            return element ? std::addressof(*element) : nullptr;
        }
        return std::addressof(element);
    }
};

} // namespace quendrix::foundation
