#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quendrix::engine {
class Canvas;
}
namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::progression {

class TutorialElement;

enum class TutorialTypes { UpgradeTutorial, NewUpgradeSystemTutorial };

struct TutorialInfo {
    TutorialTypes Type = TutorialTypes::UpgradeTutorial;
    /// What analytics are told on completion.
    int Step = 0;
};

using TutorialProgressHandler = std::function<void(TutorialElement&)>;

/// One guided tap. Its object, off until then, dims the screen; the target is lifted out of the dimming, and a hand
/// points at it. Screens are built on demand, so a step names its target by a path inside the panel.
class TutorialElement : public engine::Component {
public:
    static constexpr int SortingOrder = 990;

    void Describe(engine::Fields& fields) override;

    /// Saved once the step is done, so it must never change.
    const std::string& GetId() const { return _id; }
    const TutorialInfo& Info() const { return _info; }

    void Initiate(TutorialProgressHandler started, TutorialProgressHandler completed);

protected:
    /// A popup or an overlay is shown, or waits to be.
    static bool IsBlocked();
    /// Runs the action, now or later, with that panel's object once it is on show and nothing is in the way.
    void WhenPanelIsFree(const std::string& contentType, std::function<void(engine::Object& panel)> action);
    /// Starts the step; it is complete when the button is tapped.
    void PointAt(navigation::ButtonElement& button, engine::Object& lifted);

private:
    virtual void InitiateTutorial() = 0;

    void OnLateUpdate() override;
    void OnTargetClicked();

    std::string _id;
    TutorialInfo _info;
    engine::Ref<engine::Object> _hand;

    TutorialProgressHandler _started;
    TutorialProgressHandler _completed;
    engine::Ref<navigation::ButtonElement> _target;
    engine::Ref<engine::Canvas> _liftingCanvas;
};

} // namespace quendrix::progression
