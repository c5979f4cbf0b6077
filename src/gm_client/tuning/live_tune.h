#pragma once

#include "engine/core/event.h"
#include "engine/json/json.h"
#include "engine/values/ordered_map.h"
#include "foundation/zan_log.h"
#include "gm_client/tuning/fps_sampler.h"

namespace quendrix::gm_client {

/// Where the final quality came from.
enum class LiveTuneSource { None = 0, Remote = 1, Runtime = 2 };

/// Finds the quality step, 1 to 10, at which the device keeps its frame rate; stores it and reports it once. It stays
/// idle unless the server switches it on.
class ZanGmLiveTune : public engine::Tracked {
public:
    static constexpr int kMinQuality = 1;
    static constexpr int kMaxQuality = 10;
    /// Samples a second in a snapshot.
    static constexpr int SampleRate = 10;

    ZanGmLiveTune();

    /// Measures for `duration` seconds. A device that is too slow then waits for `ApplyResult`.
    void TakeSnapshot(int duration, bool applyOnCompleted);
    /// Judges the snapshot that waits: tries another quality, or settles.
    void ApplyResult();

    engine::Event<int>& QualitySettingsApplied() { return _qualitySettingsApplied; }
    /// (quality, frame rate, source)
    engine::Event<int, int, LiveTuneSource>& TuningCompleted() { return _tuningCompleted; }

    /// Both the player's stored switch and the server's are on.
    bool IsLiveTuneEnabled() const;
    static void SetIsLiveTuneEnabled(bool isEnabled);
    bool CanBeTuned() const { return IsLiveTuneEnabled() && !_isTuningCompleted && !_waitingForApplyResult; }
    /// Some measurement found the device fast enough. Later ones are still taken.
    bool IsTuningAborted() const { return _isTuningAborted; }
    bool IsTuningCompleted() const { return _isTuningCompleted; }
    /// The resolution when tuning began.
    int InitialWidth() const { return _initialWidth; }
    int InitialHeight() const { return _initialHeight; }

    bool ApplyConfig(int qualitySetting);
    void SetTargetFPS(int fps) { _targetFps = fps; }
    void ReportPerformance(int qualitySetting, int initialFps, int finalFps);
    static int CalculateQualitySetting(float averageFps, float targetFps);

protected:
    /// Coming back to a quality that has been measured ends the search, at the best one measured.
    virtual void SetQualitySetting(int qualitySetting);

private:
    void OnClientInitialized();
    void LoadConfig();
    bool ApplyLocalConfig();
    bool ApplyRemoteConfig(const engine::Json& parameters);
    void QuickTune();
    /// Returns whether the device is slow enough to need tuning.
    bool RecordSample(float averageFps);
    void OnSnapshot(float averageFps);
    void JudgeSnapshot();
    void MeetPreviousQuality(int step);
    void ApplyQualitySetting(int qualitySetting);
    void SetFinalQualitySetting(int qualitySetting);
    engine::Routine ReportPerformanceRoutine(int qualitySetting, int initialFps, int finalFps);

    foundation::ZanLog _log{"ZanGmLiveTune", foundation::DebugLevels::Debug};
    engine::Event<int> _qualitySettingsApplied;
    engine::Event<int, int, LiveTuneSource> _tuningCompleted;
    ZanGmFpsSampler _fpsSampler;

    bool _isLiveTuneEnabledFromGameSettings = false;
    bool _isTuningAborted = false;
    bool _isTuningCompleted = false;
    bool _waitingForApplyResult = false;
    /// A stored or server quality was applied at the start.
    bool _isConfigApplied = false;
    LiveTuneSource _source = LiveTuneSource::None;
    int _initialWidth = 0;
    int _initialHeight = 0;

    int _receivedQualitySetting = 0;
    int _previousQualitySetting = kMaxQuality;
    int _currentQualitySetting = kMaxQuality;
    /// The first frame rate measured at each quality.
    engine::OrderedMap<int, float> _previousSamples;
    int _targetFps = 60;
    /// These three are -1 until measured.
    int _initialFps = -1;
    float _fpsOnPreviousSnapshot = -1;
    float _fpsOnlastSnapshot = -1;
};

} // namespace quendrix::gm_client
