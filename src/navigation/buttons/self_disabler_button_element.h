#pragma once

#include "engine/scene/component.h"

namespace quendrix::engine {
class Button;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// The base of buttons that must not act twice on a double tap: a click locks the engine button for a moment.
class SelfDisablerButtonElement : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Called by the button's click. A subclass calls this first, and then does its own work.
    virtual void OnClick();

protected:
    void OnLoaded() override;

    /// Unless named, the one on this object.
    engine::Ref<engine::Button> _button;
};

} // namespace quendrix::navigation
