/*
 * Turns the recorded play time, impressions and player data changes into outbox entries and
 * delivers them, one mediation type per report. The outbox is read from `SessionStore` for each
 * step and written back after a change, so entries outlast a failed request. Player data travels
 * as numbered differences against the last known server data, which lets a server copy be matched
 * with entries it does not contain yet. The interval routine stops when a report begins and starts
 * again when it is accepted or there is nothing to send.
 */
#include "engine/json/json_diff.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/session/session_reporting.h"
#include "gm_client/session/session_store.h"
#include "gm_client/wire/startup_reply.h"
#include "gm_client/wire/zan_gm_helper.h"
#include "gm_client/zan_gm.h"
#include "stats/player_stats.h"

// An entry's life: made and stored, sent until the server accepts it, removed, and its key acknowledged.
namespace quendrix::gm_client {
namespace {

using foundation::CoroutineController;

constexpr float kTimeoutSeconds = 10;

// The body, the transport and the status must all agree. A body that claims success under status
// 500 is still a failure, so nothing is removed on its word.
ServerResult Judge(const engine::HttpResponse& response) {
    ServerResult result = ZanGmHelper::TryGetServerResult(response.body);
    result.succeeded = result.succeeded && response.Succeeded() && response.status == kHttpOk;
    return result;
}

} // namespace

// A step ends where it threw, and what it had done before stays done, so the order inside a step
// matters. Errors of other types pass through.
void ZanGmSessionReporting::Guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const engine::JsonError& error) {
        _log.Exception(error.what());
    }
}

void ZanGmSessionReporting::OnServerCopyReceived(const ServerCopy& copy) {
    // A copy that is not dirty leaves a running local count alone, because entries still in the
    // outbox may have taken it beyond the server's.
    if (copy.isDirty || SessionStore::RemotePlayerDataDiffCount() == 0) {
        SessionStore::SetRemotePlayerDataDiffCount(copy.diffCount);
    }
    Guarded([&] {
        SentSessionDataContainer outbox = SessionStore::GetSentSessionDataContainer();
        if (copy.isDirty) {
            outbox.ClearRemoteData();
            SessionStore::SetSentSessionDataContainer(outbox);
        }
        std::vector<SentSessionData> unapplied = outbox.AllSessionData();
        // Differences up to the copy's count are already in it. With a count of 7, entries 6 and 7
        // are dropped here, while 8 and 9 are applied below. Entries cleared above have count 0
        // and drop out too.
        std::erase_if(unapplied, [&](const auto& entry) { return entry.RemotePlayerDataCount <= copy.diffCount; });
        _backlog = {copy.data, ApplyDifferences(copy.data, std::move(unapplied))};
    });
}

void ZanGmSessionReporting::ReportSessionForImpressionBasedMarketing(bool updateDuration) {
    if (updateDuration && SessionStore::Duration() <= 0) {
        return;
    }
    // `SendOutbox()` or the accepted answer starts it again; after a failure the delayed retry
    // carries on instead.
    StopIntervalRoutine();
    Guarded([&] {
        MakeEntry(updateDuration && ZanGm::GameSettings().remotePlayerDataEnabled);
        SendOutbox();
    });
}

std::optional<ZanGmSessionReporting::Difference> ZanGmSessionReporting::TakeDifference() {
    std::optional<std::string> playerData = stats::PlayerStats::TryGetPlayerDataAsJsonString(/*skipLocalData=*/true);
    if (!playerData) {
        return std::nullopt;
    }
    // The server applies the last run's entries first. A difference that ignored them would repeat their edits of
    // lists and long texts, and miss a value that has gone back to what it was.
    const bool hasBacklog = _backlog && _backlog->before == ZanGm::RemotePlayerData();
    // The backlog counts only while the server data is still the copy it was built from.
    const std::string& serverData = hasBacklog ? _backlog->after : ZanGm::RemotePlayerData();
    std::optional<std::string> delta =
        engine::DiffJsonText(serverData.empty() ? ZanGm::EmptyRemotePlayerData : serverData, *playerData);
    if (!delta) {
        return std::nullopt;
    }
    // `serverData` may refer into the backlog, so the reset must follow the comparison. The
    // backlog is then used up, as the returned player data includes its changes.
    _backlog.reset();
    return Difference{std::move(*delta), std::move(*playerData)};
}

void ZanGmSessionReporting::MakeEntry(bool withDifference) {
    // This is a copy; changes to it last only once it is stored again below.
    SentSessionDataContainer outbox = SessionStore::GetSentSessionDataContainer();
    SentSessionData entry = SessionStore::MakeEntry(SessionStore::Duration(), SessionStore::RawImpressionData());
    if (std::optional<Difference> difference = withDifference ? TakeDifference() : std::nullopt) {
        entry.SetRemotePlayerDataDiff(difference->delta);
        // Numbers run on by one: with 4 stored, this entry gets 5 and 5 is stored.
        entry.RemotePlayerDataCount = SessionStore::RemotePlayerDataDiffCount() + 1;
        SessionStore::SetRemotePlayerDataDiffCount(entry.RemotePlayerDataCount);
        // The next difference starts from this state, so the same change is not sent twice.
        ZanGm::SetRemotePlayerData(std::move(difference->playerData));
    } else if (entry.Duration <= 0 && entry.ImpressionData == SessionStore::kNoImpressions) {
        // With no difference, no play time and no impressions there is nothing to report.
        return;
    }
    outbox.AddSessionData(ZanGmConfig::MediationType(), std::move(entry));
    SessionStore::SetSentSessionDataContainer(outbox);
    // Cleared only after the outbox is stored, so an error while storing leaves the impressions
    // for a later entry.
    SessionStore::ClearImpressionData();
}

void ZanGmSessionReporting::SendOutbox() {
    const SentSessionDataContainer outbox = SessionStore::GetSentSessionDataContainer();
    const MediationType type = outbox.GetFirstOrDefaultMediationType();
    const SentSessionDataCollection batch{outbox.GetSentSessionDataCollectionByMediationType(type)};
    std::vector<std::string> keys;
    std::ranges::transform(batch.SentImpressionDataList, std::back_inserter(keys), &SentSessionData::Key);
    // No request means no answer that could restart the interval routine, so it is started here.
    if (keys.empty()) {
        StartIntervalRoutine();
        return;
    }

    engine::HttpForm form = ZanGm::CreatePlayerRequest();
    form.AddField("mediation", std::to_string(static_cast<int>(type)));
    // The flat style is the one that names the list for the server; the stored style uses another
    // name.
    form.AddField("sessionData", ZanGm::Config().Seal(engine::ToFlatJson(batch)));
    // Sent from this very call, not from a routine: after a pause or a quit no frame follows.
    ZanGmHelper::Post("/updateSessionData", form, kTimeoutSeconds,
                      engine::Bind(this, [this, type, keys](const engine::HttpResponse& reply) {
                          // Lowered before the answer is handled, so an error in the handling
                          // cannot leave it raised.
                          _isSessionDataUpdateInProgress = false;
                          Guarded([&] { OnReportAnswered(type, keys, reply); });
                      }));
    _isSessionDataUpdateInProgress = true;
}

void ZanGmSessionReporting::OnReportAnswered(MediationType type, const std::vector<std::string>& keys,
                                             const engine::HttpResponse& reply) {
    const ServerResult result = Judge(reply);
    // The entries are still in the outbox, so the retry needs no data from this report.
    if (!result) {
        CoroutineController::DoAfterGivenTime(ZanGm::RetryIntervalInSeconds,
                                              engine::Bind(this, [this] { ReportSession(0, false); }));
        return;
    }
    // Read afresh, because entries may have been added while the request was away. Only the keys
    // of this report are removed.
    SentSessionDataContainer outbox = SessionStore::GetSentSessionDataContainer();
    for (const std::string& key : keys) {
        outbox.RemoveSessionData(type, key);
    }
    outbox.ClearEmptySessions();
    SessionStore::SetSentSessionDataContainer(outbox);
    // The keys must be stored first, as the routine started next reads them from the store.
    SessionStore::AddUpdatedKeys(keys);
    NotifyServerWithKeys();

    if (const engine::Json* flag = result.members.Find("isMaintenance"); flag != nullptr && *flag == true) {
        MaintenanceActivated().RaiseGuarded();
    }
    if (result.members.Find("gmPlayerDataIsDirty") != nullptr) {
        PlayerDataIsDirty().RaiseGuarded();
    }
    StartIntervalRoutine();
}

void ZanGmSessionReporting::NotifyServerWithKeys() {
    CoroutineController::StartCoroutine(NotifyServerWithKeysRoutine(), "gmNotifyServerWithKeys");
}

engine::Routine ZanGmSessionReporting::NotifyServerWithKeysRoutine() {
    // Asks for the keys again after each exchange, which picks up those stored while the request
    // was away.
    for (std::string keys; !(keys = SessionStore::UpdatedSessionDataKeyString()).empty();) {
        engine::HttpForm form = ZanGm::CreateRequest();
        form.AddField("keys", keys);
        engine::HttpResponse response;
        co_await ZanGmHelper::Exchange("/updateSessionDataSuccess", form, kTimeoutSeconds, response);
        // The keys stay stored after a failure, and the delayed start reads them again.
        if (!Judge(response)) {
            CoroutineController::DoAfterGivenTime(ZanGm::RetryIntervalInSeconds,
                                                  engine::Bind(this, &ZanGmSessionReporting::NotifyServerWithKeys));
            co_return;
        }
        SessionStore::DropUpdatedKeys(keys);
    }
}

} // namespace quendrix::gm_client
