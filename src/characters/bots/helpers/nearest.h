#pragma once

#include <limits>
#include <vector>

#include "characters/character_behaviour.h"

namespace quendrix::characters {

/// The first of the candidates at the least distance, or null. Empty handles are passed over, and so is a candidate
/// whose distance is infinite.
template <class T, class Distance>
T* Nearest(const std::vector<engine::Ref<T>>& candidates, Distance distanceOf) {
    T* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const engine::Ref<T>& candidate : candidates) {
        if (const float distance = candidate ? distanceOf(*candidate) : least; distance < least) {
            nearest = candidate.Get();
            least = distance;
        }
    }
    return nearest;
}

template <class Test>
CharacterBehaviour* NearestCharacter(const std::vector<engine::Ref<CharacterBehaviour>>& characters,
                                     const engine::Vec3& point, Test qualifies) {
    return Nearest(characters, [&](const CharacterBehaviour& character) {
        return qualifies(character) ? glm::distance(character.GetObject().Position(), point)
                                    : std::numeric_limits<float>::infinity();
    });
}

} // namespace quendrix::characters
