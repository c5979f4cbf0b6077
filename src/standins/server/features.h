#pragma once

namespace quendrix::standins {

class StandInServer;

/// Play time and the server's copy of the player data.
void AddSessions(StandInServer& server);
/// The reports that are checked and then dropped.
void AddReports(StandInServer& server);
/// Boards with made-up rivals, their seasons and their rewards.
void AddLeaderboards(StandInServer& server);
/// Checks the receipts of the stand-in store.
void AddPayments(StandInServer& server);

inline void AddFeatures(StandInServer& server) {
    AddSessions(server);
    AddReports(server);
    AddLeaderboards(server);
    AddPayments(server);
}

} // namespace quendrix::standins
