#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quendrix::screens {

/// Shows a beginner how to steer, when they do not soon after a kick-off or have stopped for a while.
class DragToMoveElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Enable() { _hintAllowed = true; }
    /// Hides the hint, and holds it back until the finger lifts or the next kick-off.
    void Disable();
    void ShowDragToMove();

private:
    void OnCreate() override;

    void OnMatchStart();
    void OnPanelClosed(const std::string& contentType);

    engine::Ref<engine::Object> _dragToMoveContainer;
    bool _hintAllowed = false;
};

} // namespace quendrix::screens
