#pragma once

namespace quendrix::match {

/// The rating prompt and the special offer that may meet the player on the way back to the menu. A level-up makes
/// them due. None of it happens unless the server switches it on.
class MenuOffers {
public:
    static void OnLevelUp();
    /// Call before the main menu joins the return-to-menu chain, so that an offer comes first.
    static void Present();
};

} // namespace quendrix::match
