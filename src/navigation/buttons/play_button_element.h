#pragma once

#include "navigation/elements/button_element.h"

namespace quendrix::engine {
class Animator;
class Image;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// A button that sends out waves while it waits to be pressed.
class PlayButtonElement final : public ButtonElement {
public:
    void Describe(engine::Fields& fields) override;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void OnEnable() override { StartWaves(); }
    void StartWaves() const;

    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::Image>> _waves;
};

} // namespace quendrix::navigation
