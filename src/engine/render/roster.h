#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/state.h"

namespace quendrix::engine {

/// Every component of a kind, oldest first, so that drawing need not search the scene for them.
template <class T>
class Roster {
public:
    /// For `T`'s constructor. There is no leaving: what is destroyed drops out.
    static void Join(T* member) {
        auto& members = State<Roster>()._members;
        if (members.size() == members.capacity()) {
            std::erase_if(members, [](const Ref<T>& other) { return !other; });
            members.reserve(2 * members.size());
        }
        members.emplace_back(member);
    }

    static std::vector<T*> ActiveAndEnabled() {
        std::vector<T*> found;
        for (const Ref<T>& member : State<Roster>()._members) {
            if (member && member->IsActiveAndEnabled()) {
                found.push_back(member.Get());
            }
        }
        return found;
    }

private:
    std::vector<Ref<T>> _members;
};

} // namespace quendrix::engine
