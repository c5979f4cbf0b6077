#pragma once

namespace quendrix::progression {

/// Converts the stored levels between the units of the two upgrade systems.
class NewUpgradeSystemMigration {
public:
    /// Runs whichever of the two below brings the levels into the unit of the system that is on.
    static void FollowSwitch();
    static void Migrate();
    /// Steps that make no whole level of the old system are lost.
    static void Revoke();
    static void MigrateTutorials();
};

} // namespace quendrix::progression
