#pragma once

#include <memory>
#include <string>

namespace quendrix::standins {

class StandInServer;
struct LeagueRules;

/// What the features read of the game's assets. Read before the server is made, on the game's thread: the server may
/// be made on another, which must not touch the application.
struct FeatureAssets {
    /// From the running application's assets.
    static FeatureAssets Read();

    std::shared_ptr<const LeagueRules> leagues;
    std::string receiptKey;
};

/// Play time and the server's copy of the player data.
void AddSessions(StandInServer& server);
/// The reports that are checked and then dropped.
void AddReports(StandInServer& server);
/// Boards with made-up rivals, their seasons and their rewards.
void AddLeaderboards(StandInServer& server, std::shared_ptr<const LeagueRules> rules);
/// Checks the receipts of the stand-in store, signed with `receiptKey`.
void AddPayments(StandInServer& server, std::string receiptKey);

inline void AddFeatures(StandInServer& server, const FeatureAssets& assets) {
    AddSessions(server);
    AddReports(server);
    AddLeaderboards(server, assets.leagues);
    AddPayments(server, assets.receiptKey);
}

} // namespace quendrix::standins
