/*
 * Times one step with a stopwatch and turns the time into whole seconds for storage and sending.
 */
#include "gm_client/progress/player_progress.h"

#include "engine/core/math.h"
#include "engine/json/serializer.h"

namespace quendrix::gm_client {

PlayerProgress::PlayerProgress(std::string name, float duration) : stepName(std::move(name)), _duration(duration) {
    _stopwatch.Start();
}

void PlayerProgress::SaveDuration() {
    stepDuration += _stopwatch.RoundedSeconds() + engine::RoundToInt(_duration);
    _stopwatch.Reset();
}

void PlayerProgress::Finalize(int targetStatus) {
    // The status is part of Key, so it has to be final before the step is merged with others.
    status = targetStatus;
    stepCount = 1;
    SaveDuration();
}

// The starting credit and the stopwatch are not written, so a step that is read back has only its
// saved seconds and stands still until Resume.
void PlayerProgress::DescribeJson(engine::JsonMembers& members) {
    members.Add("stepName", stepName);
    members.Add("stepCount", stepCount);
    members.Add("stepDuration", stepDuration);
    members.Add("status", status);
}

} // namespace quendrix::gm_client
