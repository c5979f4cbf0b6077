#pragma once

#include <functional>

#include "engine/core/event.h"

namespace quendrix::gm_client {

enum class IDFAAuthorizationStatus { NotNecessary = -1, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

/// The gate of the platform's consent to advertising tracking. This build needs none, so the gate is always open.
class ZanGmIDFAController {
public:
    /// Makes the remote switches that the two requests read.
    static void Initialize();

    static bool IsAuthorizationNeeded() { return false; }
    static gm_client::IDFAAuthorizationStatus IDFAAuthorizationStatus() {
        return gm_client::IDFAAuthorizationStatus::NotNecessary;
    }

    /// Runs the callback before it returns.
    static void TryToInitiateAuthorization(bool overrideInterval, bool atStart, std::function<void()> callback = {});
    /// Runs the callback that waits, if there is one.
    static void ExecuteCallback();
    /// Asks for the game's own prompt first when the remote settings say so, else requests at once.
    static void TriggerRequestAuthorization(bool atStart, bool isInitial);
    /// Only records that it was asked.
    static void RequestAuthorization(bool atStart, bool isInitial);

    static engine::Event<gm_client::IDFAAuthorizationStatus>& AuthorizationStatusChanged();
    /// The game's own prompt should be shown: (openedAtStart, isInitial).
    static engine::Event<bool, bool>& IDFACustomUiAuthorizationInitiated();
    /// The platform's prompt is being shown: (atStart, isInitial, count).
    static engine::Event<bool, bool, int>& IDFANativeUiAuthorizationInitiated();

    static bool IDFAAuthorizationRequested();
    static bool IDFAAuthorizationInGameInitialShown();
    static void SetIDFAAuthorizationInGameInitialShown(bool isShown);
    static int IDFAAuthorizationTotalTryCount();
    static void SetIDFAAuthorizationTotalTryCount(int count);
};

} // namespace quendrix::gm_client
