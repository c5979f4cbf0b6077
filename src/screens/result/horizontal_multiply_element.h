#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace quendrix::engine {
class RectTransform;
}

namespace quendrix::screens {

/// A stretch of the gauge, in the marker's anchored x, with both ends included.
struct BonusArea {
    void Describe(engine::Fields& fields);
    bool IsArrowInArea(float x) const { return BonusAreaStart <= x && x <= BonusAreaEnd; }

    float BonusAreaStart = 0;
    float BonusAreaEnd = 0;
    int RewardMultiplier = 0;
};

/// A gauge whose marker sweeps to and fro over areas that multiply a reward.
class HorizontalMultiplyElement {
public:
    void Describe(engine::Fields& fields);

    const std::vector<BonusArea>& BonusAreas() const { return _bonusAreas; }
    engine::Object& Container() const { return *_multiplyElementContainer; }

    /// Sweeps from the start.
    void StartArrowMovement() const;
    /// Leaves the marker where it is.
    void Stop() const;
    /// The first area under the marker; outside them all, one that multiplies by 0.
    BonusArea GetCurrentAreaFromList() const;

private:
    std::vector<BonusArea> _bonusAreas;
    engine::Ref<engine::Object> _multiplyElementContainer;
    engine::Ref<engine::RectTransform> _gauge;
    float _startingPosition = 0;
    float _endingPosition = 0;
    engine::Ease _easeType = engine::Ease::Linear;
};

} // namespace quendrix::screens
