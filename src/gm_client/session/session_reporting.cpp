/*
 * Counts play time in stretches: a stopwatch runs while the game is played, and a stop made
 * through HandleTimerAndReportSession adds its seconds to SessionStore and asks for a report.
 * Pauses, focus changes, adverts and the interval routine all take that way. Seconds are stored
 * before anything is sent, so they outlast a report that cannot go out yet. Once ZanGm is
 * initialized, the legacy flag picks either the form built here or the impression-based outbox.
 */
#include "gm_client/session/session_reporting.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/identity/idfa_controller.h"
#include "gm_client/session/session_store.h"
#include "gm_client/wire/zan_gm_helper.h"
#include "gm_client/zan_gm_controller.h"

// The session clock and the advert bookkeeping. The outbox's way to the server is in session_delivery.cpp.
namespace quendrix::gm_client {
namespace {

using foundation::AdFormat;
using foundation::CoroutineController;

constexpr const char* kIntervalRoutineKey = "gmSendSessionDataInInterval";
constexpr float kIntervalSeconds = 30;

struct SessionEvents {
    engine::Event<> playerDataIsDirty;
    engine::Event<> maintenanceActivated;
};

bool IsLegacyMode() {
    return ZanGm::GameSettings().legacyMarketingEnabled;
}

} // namespace

ZanGmSessionReporting::ZanGmSessionReporting() {
    ZanGmIDFAController::IDFANativeUiAuthorizationInitiated().Subscribe(
        this, [this](bool atStart, bool /*isInitial*/, int /*count*/) {
            // Stops the clock directly, so the opening dialog causes no report; the status change
            // below starts it again from zero.
            if (atStart) {
                _stopwatch.Stop();
            }
        });
    ZanGmIDFAController::AuthorizationStatusChanged().Subscribe(this, [this] { HandleTimerAndReportSession(false); });
    ZanGmControllerBase::DoAfterInitialized(engine::Bind(this, &ZanGmSessionReporting::OnBootInitialized));
    // The migration writes a new outbox over the stored one, so it has to come before
    // OnClientInitialized is registered, which starts sending. If it throws, its completed flag is
    // still unset and the next construction tries again.
    try {
        SessionStore::MigrateSessionData();
    } catch (const std::exception& error) {
        _log.Error(fmt::format("Unexpected error during session data migration: {}", error.what()));
    }
    ZanGm::DoAfterInitialized(engine::Bind(this, &ZanGmSessionReporting::OnClientInitialized));
}

engine::Event<>& ZanGmSessionReporting::PlayerDataIsDirty() {
    return engine::State<SessionEvents>().playerDataIsDirty;
}

engine::Event<>& ZanGmSessionReporting::MaintenanceActivated() {
    return engine::State<SessionEvents>().maintenanceActivated;
}

void ZanGmSessionReporting::OnBootInitialized() {
    ZanGmControllerBase::PauseStateChanged().Subscribe(this, &ZanGmSessionReporting::OnInterrupted);
    // Losing focus counts as an interruption, hence the negation. A pause and a focus loss may
    // both arrive for one interruption; the second finds the clock stopped and adds nothing.
    ZanGmControllerBase::FocusStateChanged().Subscribe(this, [this](bool hasFocus) { OnInterrupted(!hasFocus); });
    _stopwatch.Start();
}

void ZanGmSessionReporting::OnClientInitialized() {
    // The legacy mode gets no interval routine; its reports come from stops of the clock and from
    // direct calls of ReportSession.
    if (!IsLegacyMode()) {
        ReportSession(0, false);
        StartIntervalRoutine();
    }
}

void ZanGmSessionReporting::OnInterrupted(bool isInterrupted) {
    // A full-screen advert can itself take focus and give it back. Without this check, the
    // returning focus would start the clock while the advert still runs.
    if (!_isAdOnProgress) {
        HandleTimerAndReportSession(isInterrupted);
    }
}

// Acts only when the clock's state really changes, so repeated calls are harmless. After 12 s of
// play a stop adds 12, and a second stop adds nothing. The next start counts from zero, since
// those 12 s are already stored.
void ZanGmSessionReporting::HandleTimerAndReportSession(bool shouldStop) {
    if (shouldStop && _stopwatch.IsRunning()) {
        _stopwatch.Stop();
        ReportSession(_stopwatch.RoundedSeconds(), true);
    } else if (!shouldStop && !_stopwatch.IsRunning()) {
        _stopwatch.Restart();
    }
}

void ZanGmSessionReporting::ReportSession(int duration, bool updateDuration) {
    // Stored before the checks below, so that no seconds are lost when the client is not ready or
    // an update is in progress: 12 s stored now and 30 s later make 42 for the report that gets
    // through.
    if (updateDuration) {
        SessionStore::SetDuration(SessionStore::Duration() + duration);
    }
    if (!ZanGm::IsInitialized()) {
        return;
    }
    if (IsLegacyMode()) {
        ReportSessionForLegacyMarketing();
    } else if (!_isSessionDataUpdateInProgress) {
        ReportSessionForImpressionBasedMarketing(updateDuration);
    }
}

void ZanGmSessionReporting::StartIntervalRoutine() {
    CoroutineController::StartCoroutine(SendSessionDataInInterval(), kIntervalRoutineKey, /*overrideIfExists=*/true);
}

void ZanGmSessionReporting::StopIntervalRoutine() {
    CoroutineController::StopCoroutine(kIntervalRoutineKey);
}

engine::Routine ZanGmSessionReporting::SendSessionDataInInterval() {
    for (;;) {
        co_await engine::WaitForSeconds(kIntervalSeconds);
        // A stopped clock has been reported already, and it is for whoever stopped it to start it.
        if (_stopwatch.IsRunning()) {
            // The pair closes one stretch and opens the next. A clock that was restarted 10 s
            // before this wake-up adds 10 s, not the whole interval.
            HandleTimerAndReportSession(true);
            HandleTimerAndReportSession(false);
        }
    }
}

void ZanGmSessionReporting::OnAdStarted() {
    _isAdOnProgress = true;
    // Called directly, because OnInterrupted does nothing while the flag is up.
    HandleTimerAndReportSession(true);
}

void ZanGmSessionReporting::OnAdFinished() {
    _isAdOnProgress = false;
    HandleTimerAndReportSession(false);
}

void ZanGmSessionReporting::SaveAdWatched(const ImpressionData& impression) {
    SessionStore::AddImpression(impression);
}

void ZanGmSessionReporting::SaveAdWatched(AdFormat adFormat) {
    AdTally* tally = TallyOf(adFormat);
    if (tally == nullptr) {
        _log.Error(fmt::format("Enter a valid AdFormat! Current AdFormat: {}", engine::EnumName(adFormat)));
        return;
    }
    // The tally feeds the legacy form, and the call below feeds the stored aggregate. The caller
    // names only a format, so the network is given as a fixed text.
    ++tally->count;
    SaveAdWatched({.AdNetwork = "NaN", .AdUnitFormat = tally->formatText, .WatchCount = 1});
}

void ZanGmSessionReporting::UpdateEstimatedAdRevenue(double revenue, AdFormat adFormat) {
    if (AdTally* tally = TallyOf(adFormat); tally != nullptr && IsLegacyMode()) {
        tally->revenue += revenue;
    }
}

// The pointer leads into this object's own members. Formats without a tally give null, which
// callers have to check.
ZanGmSessionReporting::AdTally* ZanGmSessionReporting::TallyOf(AdFormat adFormat) {
    switch (adFormat) {
        case AdFormat::Banner: return &_banner;
        case AdFormat::Interstitial: return &_interstitial;
        case AdFormat::RewardedVideo: return &_rewarded;
        default: return nullptr;
    }
}

void ZanGmSessionReporting::ReportSessionForLegacyMarketing() {
    // Without play time nothing is sent, and the tallies stay as they are for a later report.
    if (SessionStore::Duration() <= 0) {
        return;
    }
    engine::HttpForm form = ZanGm::CreatePlayerRequest();
    // Reads a total and sets it to zero in one step, so that each count goes into one report.
    // Taking it by auto& lets the same lambda serve int counts and double revenues; a revenue of
    // 2.75 is sent as 2.
    const auto take = [&form](const char* name, auto& total) {
        form.AddField(name, std::to_string(engine::TruncateToInt(std::exchange(total, 0))));
    };
    form.AddField("duration", std::to_string(SessionStore::Duration()));
    take("rewardedWatched", _rewarded.count);
    take("interstitialWatched", _interstitial.count);
    take("bannerWatched", _banner.count);
    take("estBannerRevenue", _banner.revenue);
    take("estInterstitialRevenue", _interstitial.revenue);
    take("estRewardedRevenue", _rewarded.revenue);
    ZanGmHelper::Post("/updateSession", form, kNoTimeout);
    // Also sets the stored duration to zero, so it must follow the "duration" field above.
    SessionStore::ClearImpressionData();
}

} // namespace quendrix::gm_client
