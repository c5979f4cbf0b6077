#pragma once

#include <vector>

#include "match/field/positions.h"

namespace quendrix::characters {
class CharacterBehaviour;
}

namespace quendrix::match {

/// Where one side stands at kick-off.
struct Formation {
    std::vector<engine::Ref<engine::Object>> forwards;
    std::vector<engine::Ref<engine::Object>> defenders;
    Positions lineup;
};

/// Makes the away side's spawn points, and remembers which character was given which.
class SpawnPoints {
public:
    struct Assignment {
        engine::Ref<characters::CharacterBehaviour> character;
        engine::Ref<engine::Object> point;
        bool isForward = false;
    };

    /// Mirrors the points through the centre spot, so that left and right change places in the lineup. A home point
    /// keeps its mirror image for good, because characters hold on to their points from one kick-off to the next.
    Formation Mirror(const Formation& home, const engine::Object& centre);

    /// The character's earlier assignment, or else the formation's point of that index, forwards first.
    /// Throws when the formation has too few points.
    Assignment Assign(characters::CharacterBehaviour& character, const Formation& formation, int index);
    void ForgetAssignments() { _assignments.clear(); }

private:
    struct Image {
        engine::Ref<engine::Object> home;
        engine::Ref<engine::Object> away;
    };

    std::vector<engine::Ref<engine::Object>> MirrorAll(const std::vector<engine::Ref<engine::Object>>& points,
                                                       const std::string& name, const engine::Object& centre);
    engine::Object* ImageOf(const engine::Ref<engine::Object>& home) const;

    std::vector<Image> _images;
    std::vector<Assignment> _assignments;
};

} // namespace quendrix::match
