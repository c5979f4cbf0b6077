/*
 * Measures how long the player's named steps take and delivers the finished ones to the server. A
 * step runs in _nonFinalized until StopProgress finalizes it, then merges in _finalized with steps
 * of the same name and status and goes out through SendProgressRoutine. Steps that finish while
 * that routine runs wait in _waitingToBeSent, so that _finalized stays unchanged until the answer
 * is known. Steps that could not be delivered are stored and tried again, in this run or by the
 * constructor of the next. Interruptions pause the running steps and, with persistence, store them
 * too.
 */
#include "gm_client/progress/zan_gm_player_progress.h"

#include <fmt/format.h>

#include "engine/values/number_text.h"
#include "engine/values/strings.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/config/stored_flag.h"
#include "gm_client/wire/zan_gm_helper.h"
#include "gm_client/zan_gm_controller.h"

namespace quendrix::gm_client {
namespace {

using engine::Preferences;
using foundation::CoroutineController;

constexpr const char* kFinalizedKey = "gmPlayerProgress";
constexpr const char* kNonFinalizedKey = "gmNonFinalizedPlayerProgress";
constexpr const char* kGameStartKey = "gmProgressGameStart";
constexpr const char* kProgressLevelKey = "gmProgressLevel";
constexpr const char* kSendRoutineKey = "gmSendProgress";
constexpr const char* kRetryRoutineKey = "gmRetrySendProgress";
constexpr float kTimeoutSeconds = 30;

// Padded to three digits, so level 7 gives "L007" and level 1234 gives "L1234".
std::string LevelStep(int level) {
    return fmt::format("L{:03}", level);
}

/// Only the code -1 asks for the steps again: the server would refuse them again for any other.
bool IsDelivered(const engine::HttpResponse& response) {
    const engine::Json reply = ZanGmHelper::TryGetServerResult(response.body).members;
    if (const engine::Json* code = reply.Find(kReturnCodeKey)) {
        // A code that is no integer parses to nothing, which also differs from -1 and so counts as
        // delivered.
        return engine::ParseInteger(code->ToPlainText()) != -1;
    }
    // Without a code, the steps count as delivered only when the body is a JSON object and the
    // status is that of success.
    return reply.IsObject() && response.status == kHttpOk;
}

} // namespace

ZanGmPlayerProgress::ZanGmPlayerProgress(bool persistentProgressEnabled) : _isPersistent(persistentProgressEnabled) {
    const auto onInterrupted = [this](bool isInterrupted) {
        isInterrupted ? PauseAllProgresses() : ResumeAllProgresses();
    };
    ZanGmControllerBase::PauseStateChanged().Subscribe(this, onInterrupted);
    // The focus event reports the opposite sense of the pause event, true for a client in use,
    // hence the negation.
    ZanGmControllerBase::FocusStateChanged().Subscribe(this, [=](bool isFocused) { onInterrupted(!isFocused); });

    if (!StoredFlag(kGameStartKey)) {
        StartProgress(kGameStartStep);
    }
    // Steps left over from an earlier run have to be loaded first, because SendProgress does
    // nothing while the map is empty.
    Load(kFinalizedKey, _finalized);
    SendProgress();
    if (_isPersistent) {
        Load(kNonFinalizedKey, _nonFinalized);
    }
}

void ZanGmPlayerProgress::Load(const char* key, Steps& steps) const {
    try {
        if (const auto stored = Preferences::Plain().Find<std::string>(key)) {
            // Assigned only once the whole text has parsed, so a broken one is logged and leaves
            // the steps as they were.
            steps = engine::FromFlatJson<Steps>(*stored);
        }
    } catch (const engine::JsonError& error) {
        _log.Exception(error.what(), key);
    }
}

int ZanGmPlayerProgress::ProgressLevel() {
    return Preferences::Plain().GetInt(kProgressLevelKey, 1);
}

bool ZanGmPlayerProgress::CheckLevel(int level) const {
    if (level <= 0) {
        _log.Error("Level can NOT be lower than 1!");
    }
    return level > 0;
}

// The stored flag lets this take effect once per installation. After that the constructor no
// longer starts the step either.
void ZanGmPlayerProgress::FinishGameStart() {
    if (!StoredFlag(kGameStartKey)) {
        StoreFlag(kGameStartKey, true);
        StopProgress(kGameStartStep, kSucceeded);
    }
}

void ZanGmPlayerProgress::StartProgress(const std::string& stepName) {
    if (stepName.empty()) {
        _log.Error("Progress can not be started, name is empty or null");
        return;
    }
    // The first real step ends the game start. Without this check the constructor's own call would
    // end the game start before it had begun.
    if (stepName != kGameStartStep) {
        FinishGameStart();
    }
    StartProgressWithDuration(stepName, 0);
}

void ZanGmPlayerProgress::StartProgress(int level) {
    if (CheckLevel(level)) {
        StartProgress(LevelStep(level));
    }
}

void ZanGmPlayerProgress::StartProgressWithDuration(const std::string& stepName, float duration) {
    // TryAdd never replaces a step, so a second start under the same name drops its duration. With
    // persistence it resumes the existing step, which may have come back from storage stopped.
    if (!_nonFinalized.TryAdd(stepName, PlayerProgress(stepName, duration)) && _isPersistent) {
        ResumeProgress(stepName);
    }
}

void ZanGmPlayerProgress::StartProgressWithDuration(int level, float duration) {
    if (CheckLevel(level)) {
        // Needed here because the overload that takes a name does not end the game start, unlike
        // StartProgress.
        FinishGameStart();
        StartProgressWithDuration(LevelStep(level), duration);
    }
}

void ZanGmPlayerProgress::PauseProgress(const std::string& stepName) {
    if (PlayerProgress* step = GetNonFinalizedProgress(stepName)) {
        step->Pause();
    }
}

void ZanGmPlayerProgress::PauseProgress(int level) {
    if (level > 0) {
        PauseProgress(LevelStep(level));
    }
}

void ZanGmPlayerProgress::ResumeProgress(const std::string& stepName) {
    if (PlayerProgress* step = GetNonFinalizedProgress(stepName)) {
        step->Resume();
    }
}

void ZanGmPlayerProgress::ResumeProgress(int level) {
    if (CheckLevel(level)) {
        ResumeProgress(LevelStep(level));
    }
}

void ZanGmPlayerProgress::StopProgress(const std::string& stepName, int status) {
    if (status < kFailed || status > kFailedButAdvanced) {
        _log.Error(
            "Stop progress could not be initiated. Please send one of the following options as status "
            "parameter:\n- 0: Player failed the level.\n- 1: Player succeeded the level.\n- 2: Player failed "
            "the level, but still increase the player's level in GM.");
        return;
    }
    // A copy, so the step outlives its removal from the map below. An unknown name ends quietly,
    // which makes a second stop harmless.
    std::optional<PlayerProgress> step = _nonFinalized.TryGetValue(stepName);
    if (!step) {
        return;
    }
    // Status 2 is filed as failed and merges with the plain failures, while the check of the level
    // below still sees the 2.
    step->Finalize(status == kSucceeded ? kSucceeded : kFailed);
    _nonFinalized.Remove(step->stepName);
    SendProgress(*step);
    if (status != kFailed && engine::Contains(step->stepName, "L")) {
        Preferences::Plain().SetInt(kProgressLevelKey, ProgressLevel() + 1);
    }
}

void ZanGmPlayerProgress::StopProgress(int level, int status) {
    if (CheckLevel(level)) {
        StopProgress(LevelStep(level), status);
    }
}

void ZanGmPlayerProgress::PauseAllProgresses() {
    if (_isPersistent) {
        // Saving already stops each stopwatch, so the loop below matters for a client without
        // persistence.
        SaveNonFinalizedProgress();
    }
    for (auto& [name, step] : _nonFinalized) {
        step.Pause();
    }
}

void ZanGmPlayerProgress::ResumeAllProgresses() {
    for (auto& [name, step] : _nonFinalized) {
        step.Resume();
    }
}

void ZanGmPlayerProgress::SendProgress(const PlayerProgress& playerProgress) {
    if (CoroutineController::IsCoroutineRunning(kSendRoutineKey)) {
        // Adding it to _finalized now would lose it, since a successful answer clears that map
        // although the request did not contain this step.
        _waitingToBeSent.push_back(playerProgress);
    } else {
        AddProgressToFinalizedDictionary(playerProgress);
        SendProgress();
    }
}

void ZanGmPlayerProgress::SendProgress() {
    if (!_finalized.empty()) {
        CoroutineController::StartCoroutine(SendProgressRoutine(), kSendRoutineKey);
    }
}

// Two failed attempts at level 3 that took 20 and 35 seconds share the key "L0030" and become one
// entry with stepCount 2 and stepDuration 55.
void ZanGmPlayerProgress::AddProgressToFinalizedDictionary(const PlayerProgress& step) {
    if (!_finalized.TryAdd(step.Key(), step)) {
        PlayerProgress& merged = _finalized.At(step.Key());
        merged.stepCount += step.stepCount;
        merged.stepDuration += step.stepDuration;
    }
}

void ZanGmPlayerProgress::MergeWaitingSteps() {
    // The list is emptied by the exchange, so each waiting step is merged once.
    for (const PlayerProgress& step : std::exchange(_waitingToBeSent, {})) {
        AddProgressToFinalizedDictionary(step);
    }
}

engine::Routine ZanGmPlayerProgress::SendProgressRoutine() {
    const auto sendAgain = engine::Bind(this, [this] { SendProgress(); });
    if (!ZanGm::IsInitialized()) {
        // The steps are stored as well as kept, so they survive if the client closes before it is
        // initialized.
        ZanGm::DoAfterInitialized(sendAgain);
        MergeWaitingSteps();
        SaveProgress();
        co_return;
    }
    if (!ZanGm::GameSettings().trackProgress) {
        // With tracking switched off by the server's settings everything is dropped, including the
        // steps still running and what was stored.
        _waitingToBeSent.clear();
        _nonFinalized.Clear();
        _finalized.Clear();
        DeleteProgress();
        co_return;
    }

    engine::HttpForm form = ZanGm::CreatePlayerRequest();
    form.AddField("progress", engine::ToFlatJson(GetPlayerProgressList()));
    engine::HttpResponse response;
    // The routine is suspended here, and steps that finish meanwhile collect in _waitingToBeSent.
    co_await ZanGmHelper::Exchange("/updatePlayerProgress", form, kTimeoutSeconds, response);

    if (IsDelivered(response)) {
        _finalized.Clear();
        DeleteProgress();
        // Merged only after the clear, so what remains in _finalized is exactly what this request
        // did not carry, and it gets a request of its own.
        MergeWaitingSteps();
        if (!_finalized.empty()) {
            CoroutineController::DoAfterFixedUpdate(sendAgain);
        }
    } else {
        // Merged before saving, because SaveProgress writes _finalized alone and would leave the
        // waiting steps out of storage.
        MergeWaitingSteps();
        SaveProgress();
        // All retries share one key and override each other, so repeated failures do not pile up
        // several timers.
        CoroutineController::DoAfterGivenTime(ZanGm::RetryIntervalInSeconds, sendAgain, kRetryRoutineKey,
                                              /*overrideIfExists=*/true);
    }
}

void ZanGmPlayerProgress::SaveProgress() {
    Preferences::Plain().SetString(kFinalizedKey, engine::ToFlatJson(_finalized));
}

void ZanGmPlayerProgress::SaveNonFinalizedProgress() {
    for (auto& [name, step] : _nonFinalized) {
        step.SaveDuration();
    }
    Preferences::Plain().SetString(kNonFinalizedKey, engine::ToFlatJson(_nonFinalized));
}

// After a delivery the running steps are still in memory, and with persistence the next pause
// writes them again.
void ZanGmPlayerProgress::DeleteProgress() const {
    Preferences::Plain().DeleteKey(kFinalizedKey);
    if (_isPersistent) {
        Preferences::Plain().DeleteKey(kNonFinalizedKey);
    }
}

} // namespace quendrix::gm_client
