/*
 * Closes the overlay when a connection is reported, and listens while it is enabled.
 */
#include "screens/overlays/no_internet_overlay.h"

#include "foundation/network/internet_connection_controller.h"

namespace quendrix::screens {

using foundation::InternetConnectionController;

void NoInternetOverlay::OnEnable() {
    InternetConnectionController::StatusChanged().Subscribe(this, &NoInternetOverlay::OnStatusChanged);
}

// Passes the same object and method as OnEnable, so the two must be changed together.
void NoInternetOverlay::OnDisable() {
    InternetConnectionController::StatusChanged().Unsubscribe(this, &NoInternetOverlay::OnStatusChanged);
}

void NoInternetOverlay::OnStatusChanged(bool hasConnection) {
    if (hasConnection) {
        Close();
    }
}

} // namespace quendrix::screens
