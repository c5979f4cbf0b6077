#pragma once

#include <vector>

#include "foundation/singletons/singleton_behaviour.h"
#include "progression/tutorials/tutorial_element.h"

namespace quendrix::progression {

/// Leads through the upgrade tutorial of the menu in use, from the first main menu at which upgrades are open. The
/// steps of one type follow each other in the order listed, and each is shown once for good.
class TutorialController final : public foundation::SingletonBehaviour<TutorialController> {
public:
    using StepEvent = engine::Event<TutorialElement&>;

    void Describe(engine::Fields& fields) override { fields.Required("tutorials", _tutorials); }

    static void Initialize();
    static bool ShouldInitialize();
    static bool ShouldEnable();

    static bool Initialized() { return Instance()->_initialized; }
    /// The tutorials were started in this run.
    static bool Enabled() { return Instance()->_tutorialsEnabled; }
    /// A step is in progress from when it is chosen, and active only while it is on screen.
    static bool TutorialInProgress() { return Instance()->_tutorialInProgress; }
    static bool TutorialActive() { return Instance()->_tutorialActive; }

    /// Does nothing for null.
    static void StartTutorial(TutorialElement* tutorial);
    static TutorialElement* GetFirstAvailableTutorial(TutorialTypes tutorialType);
    static int AvailableTutorialCount();
    static void MarkAllTutorialsCompleted();

    static StepEvent& WaitingForStart() { return Instance()->_waitingForStart; }
    static StepEvent& StepStarted() { return Instance()->_stepStarted; }
    static StepEvent& StepCompleted() { return Instance()->_stepCompleted; }

private:
    void OnPanelOpened();
    void OnStepStarted(TutorialElement& step);
    void OnStepCompleted(TutorialElement& step);

    std::vector<engine::Ref<TutorialElement>> _tutorials;
    bool _initialized = false;
    bool _tutorialsEnabled = false;
    bool _tutorialInProgress = false;
    bool _tutorialActive = false;
    StepEvent _waitingForStart;
    StepEvent _stepStarted;
    StepEvent _stepCompleted;
};

} // namespace quendrix::progression
