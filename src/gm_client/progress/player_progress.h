#pragma once

#include <string>

#include "foundation/time/stopwatch.h"

namespace quendrix::engine {
class JsonMembers;
}

namespace quendrix::gm_client {

/// One named step of the player's progress, such as an attempt at a level.
class PlayerProgress {
public:
    /// Stopped, as one that is read back from storage.
    PlayerProgress() = default;
    /// Running, with `duration` seconds to its credit.
    PlayerProgress(std::string name, float duration);

    /// Finished steps with the same key are merged.
    std::string Key() const { return stepName + std::to_string(status); }

    void Pause() { _stopwatch.Stop(); }
    void Resume() { _stopwatch.Start(); }
    /// Stops, and moves the running time into `stepDuration`. Every call adds the starting credit too.
    void SaveDuration();
    void Finalize(int targetStatus);

    void DescribeJson(engine::JsonMembers& members);

    std::string stepName;
    int stepCount = 0;
    /// In seconds.
    int stepDuration = 0;
    /// 1 succeeded, 0 failed.
    int status = 0;

private:
    float _duration = 0;
    foundation::Stopwatch _stopwatch;
};

} // namespace quendrix::gm_client
