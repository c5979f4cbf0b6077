#pragma once

namespace quendrix::ads {

/// The bridge to `services::Social`.
class ZanSocialController {
public:
    /// Starts the service and counts this launch, once the player has decided on tracking where the platform asks.
    static void Initialize();
};

} // namespace quendrix::ads
