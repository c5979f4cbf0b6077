#pragma once

#include "engine/core/ref.h"
#include "foundation/singletons/singleton.h"

namespace quendrix::match {

struct MatchStatistics;

/// Reports each match to the server as an attempt at the player's next win: "L01", "L02", ...
class PlayerProgressController final : public engine::Tracked, public foundation::Singleton<PlayerProgressController> {
public:
    /// Starts to listen, and stops again if the server does not track progress.
    void Initialize();
    void RegisterEvents();
    void UnregisterFromEvents();
    /// Starts the step that lasts until the very first match.
    static void StartGameStartProgress();

private:
    void OnNewMatchStarted();
    void OnMatchFinished(const MatchStatistics& statistics);
};

} // namespace quendrix::match
