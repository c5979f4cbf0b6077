/*
 * Holds back taps by enabling a blocker graphic until an awaited event lifts it. `Block` stores
 * the flags to wait for, and the subscriptions made in `OnCreate` pass their own flag to
 * `Release`.
 */
#include "screens/screen_block_controller.h"

#include "ads/zan_ad.h"
#include "navigation/nav.h"

namespace quendrix::screens {

using navigation::Nav;
using navigation::ScreenBlockType;

void ScreenBlockController::OnCreate() {
    const auto releaseOn = [this](auto& event, ScreenBlockType type) {
        event.Subscribe(this, [this, type] { Release(type); });
    };
    releaseOn(Nav::Panel()->Opened(), ScreenBlockType::UntilPanelOpen);
    releaseOn(Nav::Popup()->Opened(), ScreenBlockType::UntilPopupOpen);
    releaseOn(Nav::Overlay()->Opened(), ScreenBlockType::UntilOverlayOpen);
    releaseOn(ads::ZanAd::AdStarted(), ScreenBlockType::UntilAdStart);
    // Shares its flag with the advert's start, so whichever comes first ends the block.
    releaseOn(ads::ZanAd::AdRequestResult(), ScreenBlockType::UntilAdStart);
}

void ScreenBlockController::Block(ScreenBlockType until) {
    _screenBlocker->SetEnabled(true);
    // Replaces the flags of an earlier block instead of adding to them.
    _currentBlockType = until;
}

void ScreenBlockController::Release(ScreenBlockType happened) {
    if (HasFlag(_currentBlockType, happened)) {
        _currentBlockType = ScreenBlockType::None;
        _screenBlocker->SetEnabled(false);
    }
}

} // namespace quendrix::screens
