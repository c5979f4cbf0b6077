/*
 * Adapts the client to the interface through which the player statistics reach their server data.
 * Nearly all calls are handed on to ZanGm or the session reporting, so the object has no state of
 * its own; only PendingDifferences builds something, a fresh list from the sent sessions in the
 * session store.
 */
#include "gm_client/identity/player_data_link.h"

#include "gm_client/session/session_reporting.h"
#include "gm_client/session/session_store.h"
#include "gm_client/zan_gm.h"

namespace quendrix::gm_client {
namespace {

class PlayerDataLink final : public stats::PlayerDataServer {
public:
    bool IsRemotePlayerDataEnabled() const override { return ZanGm::GameSettings().remotePlayerDataEnabled; }
    void DoAfterInitialized(std::function<void()> action) override { ZanGm::DoAfterInitialized(std::move(action)); }
    std::string RemotePlayerData() const override { return ZanGm::RemotePlayerData(); }
    void SetRemotePlayerData(std::string json) override { ZanGm::SetRemotePlayerData(std::move(json)); }
    engine::Event<>& PlayerDataIsDirty() override { return ZanGmSessionReporting::PlayerDataIsDirty(); }

    std::vector<stats::PendingDifference> PendingDifferences() const override {
        std::vector<stats::PendingDifference> pending;
        for (const SentSessionData& entry : SessionStore::GetSentSessionDataContainer().AllSessionData()) {
            // A session without a difference still gets an entry, with an empty text, so that its
            // count is not lost.
            pending.push_back({entry.RemotePlayerDataDiff.value_or(""), entry.RemotePlayerDataCount});
        }
        return pending;
    }
};

} // namespace

std::shared_ptr<stats::PlayerDataServer> MakePlayerDataServer() {
    return std::make_shared<PlayerDataLink>();
}

} // namespace quendrix::gm_client
