/*
 * Looks for the quality step a slow device can sustain by measuring, changing the step and
 * measuring again. Once the client is ready, a stored quality is used, else the server's
 * suggestion, else a quick measurement picks the first step. From then on the caller drives the
 * search: TakeSnapshot records a frame rate and ApplyResult judges it against the one before.
 * `_waitingForApplyResult` makes the two alternate, and `_isTuningCompleted` ends both. Whatever
 * the route, a new step goes out through SetQualitySetting, which also notices when the search has
 * come round to a step already measured.
 */
#include "gm_client/tuning/live_tune.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/values/number_text.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/config/stored_flag.h"
#include "gm_client/wire/zan_gm_helper.h"
#include "gm_client/zan_gm.h"

namespace quendrix::gm_client {
namespace {

using engine::TruncateToInt;
using foundation::CoroutineController;

/// Names the final quality in the preferences, and the server's suggestion in its reply.
constexpr const char* kQualitySettingKey = "qualitySetting";
constexpr const char* kPlayerSwitchKey = "LiveTuneEnabled";

// 30 samples at 15 a second take about two seconds.
constexpr int kQuickSampleCount = 30;
constexpr int kQuickSampleRate = 15;
/// At or below this frame rate the target is out of reach, and at twice it when the quality is low already.
constexpr float kMinInitialFpsLimit = 20;
// Steps 1 to 5 count as low, so there the limit of 20 becomes 40.
constexpr int kLowQuality = 5;

// Shares of the target frame rate.
constexpr float kNeedsNoTuning = 0.75F;
// With a target of 60 these five are 54, 57, 18, -12 and 3 frames a second.
constexpr float kOnTarget = 0.9F;
constexpr float kWellOnTarget = 0.95F;
constexpr float kLargeGain = 0.3F;
constexpr float kLargeLoss = -0.2F;
constexpr float kNoticeableChange = 0.05F;

} // namespace

ZanGmLiveTune::ZanGmLiveTune() {
    ZanGm::DoAfterInitialized(engine::Bind(this, &ZanGmLiveTune::OnClientInitialized));
}

// A player who has never used the switch counts as having it on. The server's half is false until
// OnClientInitialized copies it.
bool ZanGmLiveTune::IsLiveTuneEnabled() const {
    return _isLiveTuneEnabledFromGameSettings && StoredFlag(kPlayerSwitchKey, /*whenAbsent=*/true);
}

void ZanGmLiveTune::SetIsLiveTuneEnabled(bool isEnabled) {
    StoreFlag(kPlayerSwitchKey, isEnabled);
}

void ZanGmLiveTune::OnClientInitialized() {
    // Must come before the test below, which reads this field.
    _isLiveTuneEnabledFromGameSettings = ZanGm::GameSettings().liveTuneEnabled;
    if (IsLiveTuneEnabled()) {
        _initialWidth = engine::Screen::Resolution().x;
        _initialHeight = engine::Screen::Resolution().y;
        CoroutineController::DoAfterFixedUpdate(engine::Bind(this, &ZanGmLiveTune::LoadConfig));
    }
}

void ZanGmLiveTune::LoadConfig() {
    _isConfigApplied = ApplyLocalConfig();
    if (!_isConfigApplied && foundation::InternetConnectionController::HasConnection()) {
        // The client has started, so this runs at once.
        ZanGm::DoAfterInitializedWithParameters(
            [this](const engine::Json& parameters, const auto&) { _isConfigApplied = ApplyRemoteConfig(parameters); });
    }
    // Relies on the callback above having run already; if it came later, a measurement would start
    // although the server had sent a quality.
    if (!_isConfigApplied) {
        QuickTune();
    }
}

bool ZanGmLiveTune::ApplyLocalConfig() {
    const int stored = engine::Preferences::Plain().GetInt(kQualitySettingKey, -1);
    // -1 stands for nothing stored.
    if (stored < 0) {
        return false;
    }
    _receivedQualitySetting = stored;
    // A stored quality is the result of an earlier search, so CanBeTuned now refuses further
    // measurements.
    _isTuningCompleted = true;
    return ApplyConfig(stored);
}

bool ZanGmLiveTune::ApplyRemoteConfig(const engine::Json& parameters) {
    const engine::Json* suggestion = FindValue(parameters, kQualitySettingKey);
    if (suggestion == nullptr) {
        return false;
    }
    const std::optional<int> quality = engine::ParseInteger(suggestion->ToPlainText());
    if (!quality) {
        _log.Error("Server returned MALFORMED QualitySetting");
        return false;
    }
    // Unlike a stored quality, a suggestion leaves tuning open. The source stays Remote only if
    // the search settles on this same number.
    _source = LiveTuneSource::Remote;
    _receivedQualitySetting = *quality;
    return ApplyConfig(*quality);
}

bool ZanGmLiveTune::ApplyConfig(int qualitySetting) {
    SetQualitySetting(qualitySetting);
    return true;
}

void ZanGmLiveTune::QuickTune() {
    if (!CanBeTuned()) {
        return;
    }
    // The result picks a step directly and does not wait for ApplyResult. At most 45 of 60 frames
    // gets this far, which gives 7.75, rounded to 8, so the start from 10 goes down.
    _fpsSampler.TakeSample(kQuickSampleCount, kQuickSampleRate, [this](float averageFps) {
        if (RecordSample(averageFps)) {
            _initialFps = TruncateToInt(averageFps);
            SetQualitySetting(CalculateQualitySetting(averageFps, static_cast<float>(_targetFps)));
        }
    });
}

void ZanGmLiveTune::TakeSnapshot(int duration, bool applyOnCompleted) {
    if (!CanBeTuned()) {
        return;
    }
    // A duration of 3 gives 30 samples.
    _fpsSampler.TakeSample(duration * SampleRate, SampleRate, [this, applyOnCompleted](float averageFps) {
        if (RecordSample(averageFps)) {
            OnSnapshot(averageFps);
            if (applyOnCompleted) {
                ApplyResult();
            }
        }
    });
}

bool ZanGmLiveTune::RecordSample(float averageFps) {
    // TryAdd keeps the first value, so measuring the same step again does not change what the
    // search compares.
    _previousSamples.TryAdd(_currentQualitySetting, averageFps);
    // The comparison is strict: with a target of 60, a mean of 45 still needs tuning and 46 does
    // not.
    const bool isFastEnough = averageFps / static_cast<float>(_targetFps) > kNeedsNoTuning;
    _isTuningAborted = _isTuningAborted || isFastEnough;
    return !isFastEnough;
}

void ZanGmLiveTune::OnSnapshot(float averageFps) {
    // Tested before the exchange below, while the field still holds the earlier snapshot. A rate
    // that QuickTune recorded is kept.
    if (_fpsOnlastSnapshot <= 0 && _initialFps == -1) {
        _initialFps = TruncateToInt(averageFps);
    }
    _fpsOnPreviousSnapshot = std::exchange(_fpsOnlastSnapshot, averageFps);
    _waitingForApplyResult = true;
}

void ZanGmLiveTune::ApplyResult() {
    // The exchange clears the wait, which lets TakeSnapshot run again even when the snapshot turns
    // out to be only a baseline.
    if (_isTuningCompleted || !std::exchange(_waitingForApplyResult, false)) {
        return;
    }
    // After a server's suggestion the first snapshot has nothing to be compared with, so it only
    // serves as the reference for the next.
    const bool isBaseline = _isConfigApplied && _fpsOnPreviousSnapshot < 0;
    if (isBaseline) {
        return;
    }
    // Halving comes before judging, so the same snapshot is measured against the easier target. At
    // quality 5, 28 frames is under 40, the target drops from 60 to 30, and 28 / 30 = 0.93 settles
    // the search.
    if (_fpsOnlastSnapshot <= kMinInitialFpsLimit * (_currentQualitySetting <= kLowQuality ? 2.0F : 1.0F)) {
        _targetFps /= 2;
    }
    JudgeSnapshot();
}

void ZanGmLiveTune::JudgeSnapshot() {
    const auto target = static_cast<float>(_targetFps);
    const float ratio = _fpsOnlastSnapshot / target;
    // Without an earlier snapshot the subtrahend is -1, which makes the change positive; the first
    // branch therefore asks for a real one.
    const float change = (_fpsOnlastSnapshot - _fpsOnPreviousSnapshot) / target;
    if (_fpsOnPreviousSnapshot >= 0 && change > kLargeGain && ratio > kWellOnTarget) {
        // The last step down gained more than was needed, so part of the quality is given back.
        MeetPreviousQuality(+1);
    } else if (ratio > kOnTarget || std::abs(change) < kNoticeableChange) {
        SetFinalQualitySetting(_currentQualitySetting);
    } else if (change < kLargeLoss) {
        MeetPreviousQuality(-1);
    } else if (change < -kNoticeableChange) {
        // A moderate loss, such as 40 to 34 with a target of 60 (-0.1), goes back to the step
        // before. If that one was measured, the search ends there.
        SetQualitySetting(_previousQualitySetting);
    } else {
        // Some gain, but still short of the target. The minimum forces at least one step down: 28
        // of 60 at quality 6 gives 5.2, so 5.
        SetQualitySetting(std::min(CalculateQualitySetting(_fpsOnlastSnapshot, target), _currentQualitySetting - 1));
    }
}

void ZanGmLiveTune::MeetPreviousQuality(int step) {
    // Between 4 and 8 this is 6. When both are 5 the middle is 5 as well, and `step` makes sure
    // that something changes.
    const int middle = engine::RoundToInt((_currentQualitySetting + _previousQualitySetting) * 0.5);
    SetQualitySetting(middle != _currentQualitySetting ? middle : _currentQualitySetting + step);
}

int ZanGmLiveTune::CalculateQualitySetting(float averageFps, float targetFps) {
    // A straight line from 1 at no frames to 10 at the target: 36 of 60 gives 6.4, so 6. The
    // target must not be 0.
    const float quality = averageFps * (kMaxQuality - kMinQuality) / targetFps + kMinQuality;
    return std::clamp(engine::RoundToInt(quality), kMinQuality, kMaxQuality);
}

void ZanGmLiveTune::SetQualitySetting(int qualitySetting) {
    int quality = std::clamp(qualitySetting, kMinQuality, kMaxQuality);
    if (quality == _currentQualitySetting) {
        // Applied again because the target frame rate may have changed since.
        ApplyQualitySetting(quality);
        return;
    }
    const bool wasMeasured = _previousSamples.Contains(quality);
    if (wasMeasured) {
        // Takes the best step along with its frame rate, so that the final report fits the quality
        // chosen. With 30 at 10, 41 at 6 and 38 at 8, asking for 10 again yields 6 and 41.
        std::tie(quality, _fpsOnlastSnapshot) =
            *std::ranges::max_element(_previousSamples, {}, &std::pair<int, float>::second);
    }
    _previousQualitySetting = std::exchange(_currentQualitySetting, quality);
    ApplyQualitySetting(quality);
    if (wasMeasured) {
        // Has to follow ApplyQualitySetting, which would otherwise put the search's target back
        // over the final frame rate.
        SetFinalQualitySetting(quality);
    }
}

void ZanGmLiveTune::ApplyQualitySetting(int qualitySetting) {
    engine::Time::SetTargetFrameRate(_targetFps);
    engine::Screen::SetVerticalSync(false);
    // Listeners do the actual change of quality; here it is only a number.
    _qualitySettingsApplied.Raise(qualitySetting);
}

void ZanGmLiveTune::SetFinalQualitySetting(int qualitySetting) {
    const int finalFps = TruncateToInt(_fpsOnlastSnapshot);
    _isTuningCompleted = true;
    engine::Preferences::Plain().SetInt(kQualitySettingKey, qualitySetting);
    // The rate reached becomes the cap, cut to a whole number: 28.9 gives 28.
    engine::Time::SetTargetFrameRate(finalFps);
    // The received quality is 0 when none came, which no step equals, so the source is then
    // Runtime.
    if (qualitySetting != _receivedQualitySetting) {
        _source = LiveTuneSource::Runtime;
    }
    ReportPerformance(qualitySetting, _initialFps, finalFps);
    _tuningCompleted.Raise(qualitySetting, finalFps, _source);
}

void ZanGmLiveTune::ReportPerformance(int qualitySetting, int initialFps, int finalFps) {
    CoroutineController::StartCoroutine(ReportPerformanceRoutine(qualitySetting, initialFps, finalFps),
                                        "gmReportPerformance");
}

engine::Routine ZanGmLiveTune::ReportPerformanceRoutine(int qualitySetting, int initialFps, int finalFps) {
    if (!ZanGm::IsInitialized()) {
        co_return;
    }
    engine::HttpForm form = ZanGm::CreateRequest();
    form.AddField("deviceModel", ZanGm::Config().DeviceModel());
    form.AddField("deviceOs", ZanGm::Config().DeviceOs());
    form.AddField("qualitySetting", std::to_string(qualitySetting));
    form.AddField("initialFps", std::to_string(initialFps));
    form.AddField("finalFps", std::to_string(finalFps));
    // Lives in this routine's frame, so it is still there when Exchange fills it after the wait.
    engine::HttpResponse response;
    co_await ZanGmHelper::Exchange("/performance", form, kNoTimeout, response);
    if (response.status == kHttpOk) {
        // For the line that it logs about a refusal.
        ZanGmHelper::TryGetServerResult(response.body);
    } else {
        _log.Error(
            fmt::format("Performance report REJECTED! responseCode: {} errorCode: {}", response.status, response.body));
    }
}

} // namespace quendrix::gm_client
