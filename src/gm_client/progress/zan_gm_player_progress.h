#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/zan_log.h"
#include "gm_client/progress/player_progress.h"

namespace quendrix::gm_client {

/// Times the steps of the player's progress, and sends the finished ones until the server takes them.
///
/// A step goes by its name, by a level (7 is "L007"), or by neither, which means the level that this class counts.
class ZanGmPlayerProgress : public engine::Tracked {
public:
    /// The step from the first launch to the first other step.
    static constexpr const char* kGameStartStep = "GameStart";
    static constexpr int kFailed = 0;
    static constexpr int kSucceeded = 1;
    /// Reported as failed, but the level counter moves on.
    static constexpr int kFailedButAdvanced = 2;

    /// With `persistentProgressEnabled`, steps that are under way outlast the run too.
    explicit ZanGmPlayerProgress(bool persistentProgressEnabled);

    void StartProgress(const std::string& stepName);
    void StartProgress(int level = ProgressLevel());
    void StartProgressWithDuration(const std::string& stepName, float duration);
    void StartProgressWithDuration(int level, float duration);
    void StartProgressWithDuration(float duration) { StartProgressWithDuration(ProgressLevel(), duration); }

    /// These ignore a step that is not under way.
    void PauseProgress(const std::string& stepName);
    void PauseProgress(int level = ProgressLevel());
    void ResumeProgress(const std::string& stepName);
    void ResumeProgress(int level = ProgressLevel());
    void StopProgress(const std::string& stepName, int status);
    void StopProgress(int level, int status);
    void StopProgress(int status) { StopProgress(ProgressLevel(), status); }

    void PauseAllProgresses();
    void ResumeAllProgresses();

    /// Sends all finished steps.
    void SendProgress();
    void SendProgress(const PlayerProgress& playerProgress);

    /// The finished steps that have not been delivered.
    std::vector<PlayerProgress> GetPlayerProgressList() const { return _finalized.Values(); }
    /// Null unless the step is under way.
    PlayerProgress* GetNonFinalizedProgress(const std::string& stepName) { return _nonFinalized.Find(stepName); }

    void SaveProgress();
    void SaveNonFinalizedProgress();
    void DeleteProgress() const;

private:
    using Steps = foundation::utility::SerializableDictionary<std::string, PlayerProgress>;

    static int ProgressLevel();
    bool CheckLevel(int level) const;
    void FinishGameStart();
    void Load(const char* key, Steps& steps) const;

    void AddProgressToFinalizedDictionary(const PlayerProgress& step);
    void MergeWaitingSteps();
    engine::Routine SendProgressRoutine();

    foundation::ZanLog _log{"ZanGm", foundation::DebugLevels::Debug};
    /// By name.
    Steps _nonFinalized;
    /// By key.
    Steps _finalized;
    /// Finished while a send was under way.
    std::vector<PlayerProgress> _waitingToBeSent;
    bool _isPersistent;
};

} // namespace quendrix::gm_client
