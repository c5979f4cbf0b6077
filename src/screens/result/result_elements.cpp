/*
 * Fills a scorer's row and makes a badge grow from nothing after a short wait.
 */
#include "screens/result/result_elements.h"

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace quendrix::screens {

engine::Routine ResultElement::Appear() {
    constexpr float kSeconds = 0.3F;
    GetObject().SetLocalScale(engine::Vec3(0));
    // The scale is already 0, so nothing shows during the wait. Full size comes about 0.6 seconds
    // after enabling: 0.3 waiting, 0.3 growing.
    co_await engine::WaitForRealSeconds(kSeconds);
    engine::TweenScale(GetObject(), engine::Vec3(1), kSeconds);
}

void GoalerInfoElement::Describe(engine::Fields& fields) {
    fields.Required("goalerName", _goalerName);
    fields.Required("goalerScore", _goalerScore);
}

void GoalerInfoElement::SetGoalerStatistics(std::string name, int goalCount) {
    _goalerName->SetText(std::move(name));
    _goalerScore->SetText(std::to_string(goalCount));
}

} // namespace quendrix::screens
