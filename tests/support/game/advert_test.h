#pragma once

#include "ads/zan_ad.h"
#include "ads/zan_ad_controller.h"
#include "engine/net/in_process_network.h"
#include "standins/adverts/local_mediation.h"
#include "support/game/game_test.h"
#include "support/game/reports.h"

namespace quendrix::support {

/// The game, with a hand on its adverts.
class AdvertTest : public GameTest {
protected:
    using AdKind = services::AdKind;
    using Showing = standins::LocalMediation::Showing;

    static constexpr int kNoFill = services::Mediation::kNoFillError;

    /// Nothing comes between a match and its result but adverts.
    AdvertTest() {
        Setting("enableQuests", false);
        Setting("leaderboardEnabled", false);
    }

    /// A level that takes several wins, and an upgrade that spares the player its tutorial.
    static void MidLevel(PlayerData& record) {
        record.SetLevel(12);
        record.SetIncomeUpgradeLevel(1);
    }

    static standins::LocalMediation& Mediation() { return standins::LocalMediation::Current(); }
    static standins::LocalMediation::Script& Script(AdKind kind) { return Mediation().ScriptOf(kind); }
    static ads::ZanAd& Layer() { return *ads::ZanAd::Instance(); }
    static ads::ZanAdController& Policy() { return *ads::ZanAdController::Instance(); }

    /// Runs until the game has noticed.
    void SetOnline(bool online) {
        dynamic_cast<engine::InProcessNetwork&>(engine::Network::Current())
            .SetReachability(online ? engine::NetworkReachability::ViaLocalArea
                                    : engine::NetworkReachability::NotReachable);
        RunFor(1.1);
    }

    void WaitForAdvert() {
        WaitFor("an advert", [] { return Mediation().IsCardShown(); });
    }
    /// The main menu takes a banner away again, so this goes on into a match.
    void LaunchToTheBanner() {
        Launch();
        KickOff();
        WaitFor("the banner", [] { return Mediation().IsBannerShown(); });
    }
};

} // namespace quendrix::support
