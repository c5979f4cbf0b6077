#pragma once

#include "engine/scene/component.h"
#include "engine/ui/input/pointer_events.h"

namespace quendrix::navigation {

class ButtonElement;

/// Reports the clicks of its object's `ButtonElement`, event trigger or engine button, whichever it finds first.
///
/// It decides once, when it is created, and stays silent for good if nobody listens by then: subscribe before any
/// screen opens.
class ButtonClickPublisherBehaviour final : public engine::Component {
public:
    static engine::Event<>& ButtonClicked();

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Publish() { ButtonClicked().Raise(); }

    /// Where the click source is, if not on this object.
    engine::Ref<engine::Object> _source;
    /// Use an engine button even if it is not interactable at creation.
    bool _enforceButton = false;
};

/// Reports every click on its object.
class TabClickPublisherBehaviour final : public engine::Component, public engine::PointerClickHandler {
public:
    static engine::Event<>& TabClicked();

    void OnPointerClick(const engine::PointerEvent& /*event*/) override { TabClicked().Raise(); }
};

/// What ends a screen block. Flags combine, and the first thing to happen counts.
enum class ScreenBlockType {
    None = 0,
    UntilPopupOpen = 2,
    UntilPanelOpen = 4,
    UntilAdStart = 8,
    UntilOverlayOpen = 16
};

constexpr ScreenBlockType operator|(ScreenBlockType a, ScreenBlockType b) {
    return static_cast<ScreenBlockType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(ScreenBlockType flags, ScreenBlockType flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// Asks for the screen to be blocked whenever its button is clicked.
class ScreenBlockerBehaviour final : public engine::Component {
public:
    static engine::Event<ScreenBlockType>& BlockScreen();

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    ScreenBlockType _screenBlockType = ScreenBlockType::None;
    engine::Ref<ButtonElement> _buttonElement;
};

} // namespace quendrix::navigation
