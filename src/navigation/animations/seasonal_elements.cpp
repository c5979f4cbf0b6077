/*
 * Switches seasonal scene objects and blinks a light bulb. `ThemeEnabler` reads both theme flags
 * from the widget host each time it is enabled, so a theme that changes in between shows only at
 * the next enabling. `NewYear_LightbulbElement` hands an endless coroutine to the coroutine
 * controller when it starts.
 */
#include "navigation/animations/seasonal_elements.h"

#include "engine/ui/image.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "navigation/widget_host.h"

namespace quendrix::navigation {

void ThemeEnabler::Describe(engine::Fields& fields) {
    fields.Optional("newYearTransform", _newYearTransform);
    fields.Optional("halloweenTransform", _halloweenTransform);
    fields.Optional("originalTransform", _originalTransform);
}

void ThemeEnabler::OnEnable() {
    const auto show = [](const engine::Ref<engine::Object>& object, bool shown) {
        if (object) {
            object->SetActive(shown);
        }
    };
    const bool christmas = WidgetHost::Current().ChristmasThemeActive();
    const bool halloween = WidgetHost::Current().HalloweenThemeActive();
    // Exactly one of the three conditions is true: with both themes active they come to true,
    // false, false.
    show(_newYearTransform, christmas);
    show(_halloweenTransform, halloween && !christmas);
    show(_originalTransform, !halloween && !christmas);
}

void NewYear_LightbulbElement::Describe(engine::Fields& fields) {
    fields.Optional("initialDelay", _initialDelay);
    fields.Required("litBulbImage", _litBulbImage);
    fields.Optional("interval", _interval);
}

void NewYear_LightbulbElement::OnStart() {
    foundation::CoroutineController::StartCoroutine(Blink(), "Lightbulb_" + std::to_string(GetObject().Id()));
}

engine::Routine NewYear_LightbulbElement::Blink() {
    co_await engine::WaitForSeconds(_initialDelay);
    // The lit state comes first and each state lasts one interval: with 3, three seconds on, then
    // three off.
    for (bool lit = true;; lit = !lit) {
        _litBulbImage->GetObject().SetActive(lit);
        co_await engine::WaitForSeconds(_interval);
    }
}

} // namespace quendrix::navigation
