/*
 * Picks the upgrade tutorial that fits the main menu on show and runs its steps one after another.
 * Initialize either acts on a menu that is already open or waits for panels to open; OnPanelOpened
 * then starts the first step not yet done. Each completed step is recorded in the player data and
 * leads to the next of its type, until none is left. The static methods work on the single
 * instance, which must exist before they are called.
 */
#include "progression/tutorials/tutorial_controller.h"

#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/upgrades/upgrade_controller.h"

namespace quendrix::progression {
namespace {

using navigation::ContentTypes;
using navigation::Nav;

// Returns a reference, so that Add changes the player data itself and not a copy.
auto& CompletedIds() {
    return player::PlayerData::Instance().CompletedTutorials();
}

bool IsAvailable(const engine::Ref<TutorialElement>& step) {
    return !CompletedIds().Contains(step->GetId());
}

/// The tutorial that belongs to the panel on show, if that is a main menu.
std::optional<TutorialTypes> TypeOfShownMenu() {
    if (Nav::Panel()->CompareActiveContentType(ContentTypes::MainMenuPanel)) {
        return TutorialTypes::UpgradeTutorial;
    }
    if (Nav::Panel()->CompareActiveContentType(ContentTypes::NewUpgradeSystemMainMenuPanel)) {
        return TutorialTypes::NewUpgradeSystemTutorial;
    }
    return std::nullopt;
}

} // namespace

void TutorialController::Initialize() {
    if (!ShouldInitialize()) {
        return;
    }
    TutorialController& self = *Instance();
    if (TypeOfShownMenu()) {
        self.OnPanelOpened();
    } else {
        Nav::Panel()->Opened().Subscribe(&self, &TutorialController::OnPanelOpened);
    }
    self._initialized = true;
}

// Asks only for the config switch. ShouldEnable holds the conditions that can change during play,
// and is asked again at each panel opening until the tutorials start.
bool TutorialController::ShouldInitialize() {
    return player::GameConfig::Instance().UpgradesEnabled;
}

bool TutorialController::ShouldEnable() {
    return UpgradeController::Enabled() && AvailableTutorialCount() > 0;
}

void TutorialController::OnPanelOpened() {
    if (const std::optional<TutorialTypes> type = TypeOfShownMenu(); type && ShouldEnable()) {
        // From here on the steps chain through OnStepCompleted, so later panel openings must not
        // start them again.
        Nav::Panel()->Opened().Unsubscribe(this, &TutorialController::OnPanelOpened);
        StartTutorial(GetFirstAvailableTutorial(*type));
        _tutorialsEnabled = true;
    }
}

void TutorialController::StartTutorial(TutorialElement* tutorial) {
    if (tutorial == nullptr) {
        return;
    }
    TutorialController* self = Instance();
    // Set before the event and before Initiate, which may start the step at once or leave it
    // waiting for its panel.
    self->_tutorialInProgress = true;
    self->_waitingForStart.Raise(*tutorial);
    tutorial->Initiate(engine::Bind(self, &TutorialController::OnStepStarted),
                       engine::Bind(self, &TutorialController::OnStepCompleted));
}

void TutorialController::OnStepStarted(TutorialElement& step) {
    _tutorialActive = true;
    _stepStarted.Raise(step);
}

void TutorialController::OnStepCompleted(TutorialElement& step) {
    _tutorialActive = false;
    _tutorialInProgress = false;
    // Must come before the search below, which would otherwise find this same step again. With
    // steps A and B of one type, completing A records A, and the search then returns B.
    CompletedIds().Add(step.GetId());
    _stepCompleted.Raise(step);
    StartTutorial(GetFirstAvailableTutorial(step.Info().Type));
}

// The order of the list decides, not Info().Step. Null means that this type has no step left,
// which ends the chain in StartTutorial.
TutorialElement* TutorialController::GetFirstAvailableTutorial(TutorialTypes tutorialType) {
    for (const auto& step : Instance()->_tutorials) {
        if (step->Info().Type == tutorialType && IsAvailable(step)) {
            return step.Get();
        }
    }
    return nullptr;
}

// Counts the steps of both types, whichever menu is on show.
int TutorialController::AvailableTutorialCount() {
    return static_cast<int>(std::ranges::count_if(Instance()->_tutorials, IsAvailable));
}

// Only records the ids: no step events are raised, and a step already in progress is not stopped.
void TutorialController::MarkAllTutorialsCompleted() {
    for (const auto& step : Instance()->_tutorials) {
        if (IsAvailable(step)) {
            CompletedIds().Add(step->GetId());
        }
    }
}

} // namespace quendrix::progression
