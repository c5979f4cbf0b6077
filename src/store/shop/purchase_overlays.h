#pragma once

#include "navigation/overlays/overlay_view.h"

namespace quendrix::store {

/// Take the place of the loading overlay when a purchase that the player started ends. The sound controller and the
/// screens that sell hear them open.
class PurchaseSuccessOverlay final : public navigation::OverlayView {};
class PurchaseFailedOverlay final : public navigation::OverlayView {};

} // namespace quendrix::store
