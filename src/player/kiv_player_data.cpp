#include "player/kiv_player_data.h"

#include "engine/core/state.h"
#include "engine/storage/preferences.h"
#include "gm_client/settings/remote_variable.h"

namespace quendrix::player {
namespace {

struct Shared {
    engine::Event<> loaded;
    engine::Event<const std::string&, bool> advertisingIdReceived;
    gm_client::RemoteBool IsDeeplinkModeEnabled{"isDeeplinkModeEnabled", true};
    KivPlayerData::Attribution referral;
    int deltaScore = 0;
    bool isFirstSession = false;
    bool simulateFirstSession = false;
};

Shared& Statics() {
    return engine::State<Shared>();
}

} // namespace

engine::Event<>& KivPlayerData::KivPlayerDataLoaded() {
    return Statics().loaded;
}

engine::Event<const std::string&, bool>& KivPlayerData::AdvertisingIdReceived() {
    return Statics().advertisingIdReceived;
}

void KivPlayerData::Load() {
    // The flag is saved in the same pass as whatever the first session grants, so a crash cannot part them.
    Statics().isFirstSession = StatKeys::IsFirstSession.Get() || SimulateFirstSession();
    StatKeys::IsFirstSession.Set(false);

    _totalPlayCountAtSessionStart.Set(TotalPlayCount());
    KivPlayerDataLoaded().Raise();
}

bool KivPlayerData::IsFirstSession() {
    return Statics().isFirstSession;
}

bool& KivPlayerData::SimulateFirstSession() {
    return Statics().simulateFirstSession;
}

KivPlayerData::Attribution& KivPlayerData::Referral() {
    return Statics().referral;
}

std::string KivPlayerData::GetNonEmptyRefSource() {
    return Referral().RefSource.empty() ? "Organic" : Referral().RefSource;
}

bool KivPlayerData::IsDeeplinkMode() {
    return Statics().IsDeeplinkModeEnabled && !Referral().RefSource.empty() && Referral().CrossPromotionId.empty();
}

void KivPlayerData::SetVipState(bool isVip, const std::string& receipt, std::int64_t expireDate) {
    if (isVip) {
        StatKeys::SubscriptionEndDate.Set(engine::DateTime(expireDate));
        SetReceipt(receipt);
    } else {
        engine::Preferences::Obscured().DeleteKey(StatKeys::SubscriptionEndDate.Name());
        engine::Preferences::Obscured().DeleteKey(StatKeys::ReceiptPrefKey.Name());
    }
    StatKeys::IsVip.Set(isVip);
}

int KivPlayerData::DeltaScore() {
    return Statics().deltaScore;
}

void KivPlayerData::SetDeltaScore(int value) {
    Statics().deltaScore = value;
}

} // namespace quendrix::player
