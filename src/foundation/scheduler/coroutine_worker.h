#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quendrix::foundation {

class ZanCoroutine;

/// The host of the scheduler's routines: an object that is always on.
class CoroutineWorker final : public engine::Component {
public:
    /// Makes the host when there is none.
    static CoroutineWorker& Instance();

    /// The keys of the runs under way, for inspection. The list stands still after `CoroutineController::Reset`.
    const std::vector<std::string>& ActiveCoroutines() const { return _activeCoroutines; }

private:
    void OnCreate() override;
    void OnCoroutineStarted(ZanCoroutine& run);
    void OnCoroutineFinished(ZanCoroutine& run, bool isStopped);

    std::vector<std::string> _activeCoroutines;
};

} // namespace quendrix::foundation
