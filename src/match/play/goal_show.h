#pragma once

#include "engine/core/ref.h"

namespace quendrix::engine {
class Object;
}

namespace quendrix::match {

/// What the player sees and feels of a goal: the camera cuts to the scorer, and the device buzzes three times.
class GoalShow final : public engine::Tracked {
public:
    /// With cloth nets the cut waits a moment, so that the ball is seen to hit the net. The scorer may be null.
    void Play(engine::Object* scorer);

private:
    void CutToScorer();

    engine::Ref<engine::Object> _scorer;
    bool _cutIsDue = false;
};

} // namespace quendrix::match
