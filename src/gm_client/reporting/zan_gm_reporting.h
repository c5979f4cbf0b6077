#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/json/json.h"
#include "engine/values/decimal.h"
#include "gm_client/identity/idfa_controller.h"
#include "gm_client/session/session_reporting.h"

namespace quendrix::gm_client {

struct PaymentReport {
    bool isSubscription = false;
    std::string receipt;
    bool userInitiated = false;
    std::optional<engine::Decimal> price;
    /// An ISO code.
    std::optional<std::string> currency;
    std::optional<std::string> productName;
};

/// The one-off reports, and the advert layer's door to the session reporter; reached as `ZanGm::Reporting()`.
class ZanGmReporting : public engine::Tracked {
public:
    /// `result` is the server's reply, or null when there was none with status 200.
    using PaymentCallback = std::function<void(bool success, const engine::Json& result)>;

    ZanGmReporting();

    /// Has the server validate a receipt, once the client is initialised. There is no retry and no time-out. While
    /// a payment is in progress (its callback included) another is dropped, and its callback is never called.
    void Payment(PaymentReport payment, PaymentCallback callback = {});
    static bool IsPaymentInProgress();
    void SendRemotePlayerDataWhenPurchaseSuccessful();

    /// For full-screen adverts.
    void AdStarted() { _sessionReporting.OnAdStarted(); }
    void AdFinished() { _sessionReporting.OnAdFinished(); }
    void SaveAdWatched(const ImpressionData& impression) { _sessionReporting.SaveAdWatched(impression); }
    void SaveAdWatched(foundation::AdFormat adFormat) { _sessionReporting.SaveAdWatched(adFormat); }
    void UpdateEstimatedAdRevenue(double revenue, foundation::AdFormat adFormat) {
        _sessionReporting.UpdateEstimatedAdRevenue(revenue, adFormat);
    }

    /// Each of these three repeats until the server has accepted it, and is then never sent again.
    void UpdatePlayerAttribution();
    void UpdatePushToken(std::string pushToken);
    void UpdatePlayerAdvertisingId(bool skipAdvertisingIdUpdated);

    ZanGmSessionReporting& SessionReporting() { return _sessionReporting; }

private:
    void OnAdvertisingIdReceived();
    void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status);

    engine::Routine PaymentRoutine(PaymentReport payment, PaymentCallback callback);
    engine::Routine UpdatePlayerAttributionRoutine();
    engine::Routine UpdatePushTokenRoutine(std::string pushToken);
    engine::Routine UpdatePlayerAdvertisingIdRoutine(bool skipAdvertisingIdUpdated);

    foundation::ZanLog _log{"ZanGm", foundation::DebugLevels::Debug};
    ZanGmSessionReporting _sessionReporting;
};

} // namespace quendrix::gm_client
