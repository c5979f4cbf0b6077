#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "foundation/ad_format.h"
#include "foundation/time/stopwatch.h"
#include "foundation/zan_log.h"
#include "gm_client/session/impression_data.h"
#include "gm_client/session/mediation_type.h"

namespace quendrix::gm_client {

struct ServerCopy;

/// Tells the server how long the player plays, which adverts were shown and how the player data changed: every 30 s
/// of game time, and whenever play is interrupted. Each report goes through the outbox in `SessionStore`.
class ZanGmSessionReporting : public engine::Tracked {
public:
    ZanGmSessionReporting();

    static engine::Event<>& PlayerDataIsDirty();
    static engine::Event<>& MaintenanceActivated();

    /// With `updateDuration` it adds the seconds and looks for changed player data; without, it only sends what waits.
    void ReportSession(int duration, bool updateDuration);
    void ReportSessionWhenPurchaseSuccessful() { ReportSession(1, true); }
    /// Stops the session clock and reports its time, or restarts it from zero.
    void HandleTimerAndReportSession(bool shouldStop);

    /// The time of a full-screen advert is not play time.
    void OnAdStarted();
    void OnAdFinished();
    void SaveAdWatched(const ImpressionData& impression);
    void SaveAdWatched(foundation::AdFormat adFormat);
    /// Counts in the legacy mode only.
    void UpdateEstimatedAdRevenue(double revenue, foundation::AdFormat adFormat);

    /// Lines the outbox and its counter up with the copy that the handshake brought.
    void OnServerCopyReceived(const ServerCopy& copy);

private:
    /// Since the last legacy report.
    struct AdTally {
        const char* formatText;
        int count = 0;
        double revenue = 0;
    };
    struct Difference {
        std::string delta;
        std::string playerData;
    };
    /// The server's copy as it was at the handshake, and as it will be once the last run's entries have arrived.
    struct Backlog {
        std::string before;
        std::string after;
    };

    void OnBootInitialized();
    void OnClientInitialized();
    void OnInterrupted(bool isInterrupted);

    void ReportSessionForImpressionBasedMarketing(bool updateDuration);
    std::optional<Difference> TakeDifference();
    void MakeEntry(bool withDifference);
    void SendOutbox();
    void OnReportAnswered(MediationType type, const std::vector<std::string>& keys, const engine::HttpResponse& reply);
    /// A damaged outbox or player data ends the report with a line in the log.
    void Guarded(const std::function<void()>& step);
    void ReportSessionForLegacyMarketing();
    AdTally* TallyOf(foundation::AdFormat adFormat);

    void NotifyServerWithKeys();
    engine::Routine NotifyServerWithKeysRoutine();

    void StartIntervalRoutine();
    static void StopIntervalRoutine();
    engine::Routine SendSessionDataInInterval();

    foundation::ZanLog _log{"ZanGmSessionReporting", foundation::DebugLevels::Debug};
    foundation::Stopwatch _stopwatch;
    bool _isSessionDataUpdateInProgress = false;
    bool _isAdOnProgress = false;
    std::optional<Backlog> _backlog;
    AdTally _banner{"BANNER"};
    AdTally _interstitial{"INTER"};
    AdTally _rewarded{"REWARDED"};
};

} // namespace quendrix::gm_client
