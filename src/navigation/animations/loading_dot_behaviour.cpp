/*
 * Runs an endless coroutine that rewrites a label every half second while the component is
 * enabled.
 */
#include "navigation/animations/loading_dot_behaviour.h"

#include "engine/ui/label.h"
#include "foundation/scheduler/coroutine_controller.h"

namespace quendrix::navigation {
namespace {

constexpr const char* kRoutineKey = "LoadingDotBehaviourCountDots";
constexpr double kDotSeconds = 0.5;

} // namespace

void LoadingDotBehaviour::Describe(engine::Fields& fields) {
    fields.Required("dotText", _dotText);
}

void LoadingDotBehaviour::OnEnable() {
    _dotText->SetText("");
    foundation::CoroutineController::StartCoroutine(CountDots(), kRoutineKey);
}

void LoadingDotBehaviour::OnDisable() {
    // The loop has no exit of its own, so this stop is what ends it.
    foundation::CoroutineController::StopCoroutine(kRoutineKey);
}

engine::Routine LoadingDotBehaviour::CountDots() {
    // Starts at 1 because `OnEnable` has already shown the empty label. After three dots, (3 + 1)
    // % 4 = 0 clears it.
    for (std::size_t dots = 1;; dots = (dots + 1) % 4) {
        co_await engine::WaitForSeconds(kDotSeconds);
        _dotText->SetText(std::string(dots, '.'));
    }
}

} // namespace quendrix::navigation
