/*
 * Moves a marker to and fro along the gauge and turns its place into a reward multiplier. The
 * tween writes the marker's anchored x and the lookup reads it back, so no multiplier is stored.
 * Call Stop before the lookup if the answer has to stay the same afterwards.
 */
#include "screens/result/horizontal_multiply_element.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect_transform.h"

namespace quendrix::screens {

void BonusArea::Describe(engine::Fields& fields) {
    fields.Required("start", BonusAreaStart);
    fields.Required("end", BonusAreaEnd);
    fields.Required("multiplier", RewardMultiplier);
}

void HorizontalMultiplyElement::Describe(engine::Fields& fields) {
    fields.Required("bonusAreas", _bonusAreas);
    fields.Required("container", _multiplyElementContainer);
    fields.Required("marker", _gauge);
    fields.Required("startingPosition", _startingPosition);
    fields.Required("endingPosition", _endingPosition);
    fields.Optional("ease", _easeType);
}

void HorizontalMultiplyElement::StartArrowMovement() const {
    constexpr float kSweepSeconds = 0.96F;
    // An earlier sweep loops for ever and would go on writing the same x beside the new one.
    Stop();
    _gauge->SetAnchoredPosition({_startingPosition, _gauge->AnchoredPosition().y});
    engine::TweenAnchoredX(*_gauge, _endingPosition, kSweepSeconds)
        .SetEase(_easeType)
        .Loop(engine::Tween::kForever, engine::LoopType::Yoyo);
}

void HorizontalMultiplyElement::Stop() const {
    engine::KillTweens(*_gauge);
}

BonusArea HorizontalMultiplyElement::GetCurrentAreaFromList() const {
    const float x = _gauge->AnchoredPosition().x;
    // Areas may share a border: with 0 to 10 and then 10 to 20, an x of 10 gives the first.
    const auto area = std::ranges::find_if(_bonusAreas, [x](const BonusArea& each) { return each.IsArrowInArea(x); });
    return area != _bonusAreas.end() ? *area : BonusArea{};
}

} // namespace quendrix::screens
