/*
 * Sends payments, attribution, the push token and the advertising id to the server, with one keyed
 * coroutine for each kind of report. A payment is posted once and its outcome goes to a callback.
 * The other three have a flag in `ZanGmConfig` that is set on success; a failed request starts the
 * report again after a delay, through the same public method, so its checks run anew.
 */
#include "gm_client/reporting/zan_gm_reporting.h"

#include <fmt/format.h>

#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/wire/zan_gm_helper.h"
#include "gm_client/zan_gm_controller.h"

namespace quendrix::gm_client {
namespace {

using foundation::CoroutineController;

// `Payment()` and `IsPaymentInProgress()` must use the same key, or a running payment would not be
// found.
constexpr const char* kPaymentRoutineKey = "gmPayment";
// Payments do not use this limit; they pass `kNoTimeout`.
constexpr float kTimeoutSeconds = 10;

// The delay is the same for each attempt, and nothing here counts the attempts. The routine that
// failed ends while the delay runs, which frees its key for the next start.
void RetryLater(std::function<void()> retry) {
    CoroutineController::DoAfterGivenTime(ZanGm::RetryIntervalInSeconds, std::move(retry));
}

std::string DescribeFailure(std::string_view what, const engine::HttpResponse& response) {
    return fmt::format("{} FAILED!\nresponseCode: {}\nerror: {}\ntext: {}", what, response.status, response.Error(),
                       response.body);
}

engine::HttpForm FormWith(std::string name, std::string value) {
    engine::HttpForm form = ZanGm::CreatePlayerRequest();
    form.AddField(std::move(name), std::move(value));
    return form;
}

// An optional value that is not set leaves its field out instead of sending it blank: without a
// price the form has no `price` field.
engine::HttpForm PaymentForm(const PaymentReport& payment) {
    engine::HttpForm form = FormWith("isSubscription", payment.isSubscription ? "1" : "0");
    form.AddField("receipt", payment.receipt);
    if (payment.price) {
        form.AddField("price", payment.price->ToString());
    }
    if (payment.currency) {
        form.AddField("currency", *payment.currency);
    }
    if (payment.productName) {
        form.AddField("productName", *payment.productName);
    }
    form.AddField("userInitiated", payment.userInitiated ? "1" : "0");
    return form;
}

// Walks a table of reply names and setters. A name that is missing from the reply leaves the
// stored value alone, so a reply with just `refSource` calls `SetRefSource` and no other setter.
void StoreReferral(const engine::Json& reply) {
    for (const auto& [name, store] : {std::pair{"refSource", &ZanGmConfig::SetRefSource},
                                      {"refCampaign", &ZanGmConfig::SetRefCampaign},
                                      {"refAdGroup", &ZanGmConfig::SetRefAdGroup},
                                      {"refCreative", &ZanGmConfig::SetRefCreative}}) {
        if (const engine::Json* value = FindValue(reply, name)) {
            store(value->ToPlainText());
        }
    }
}

} // namespace

ZanGmReporting::ZanGmReporting() {
    ZanGmConfig::AdvertisingIdReceived().Subscribe(this, &ZanGmReporting::OnAdvertisingIdReceived);
    // Once the status is determined there is no first answer left to wait for.
    if (ZanGmIDFAController::IDFAAuthorizationStatus() == IDFAAuthorizationStatus::NotDetermined) {
        ZanGmIDFAController::AuthorizationStatusChanged().Subscribe(this,
                                                                    &ZanGmReporting::OnAuthorizationStatusChanged);
    }
}

void ZanGmReporting::Payment(PaymentReport payment, PaymentCallback callback) {
    // Calling an empty `std::function` throws, so a callback that does nothing takes its place and
    // the code below need not check.
    if (!callback) {
        callback = [](bool /*success*/, const engine::Json& /*result*/) {};
    }
    // The payment and the callback move into the closure because it may run after this method has
    // returned.
    ZanGm::DoAfterInitialized(engine::Bind(this, [this, payment = std::move(payment), callback = std::move(callback)] {
        // An empty receipt fails at once, without a request and without taking the routine key.
        if (payment.receipt.empty()) {
            _log.Error("Receipt is EMPTY!");
            callback(false, {});
        } else {
            CoroutineController::StartCoroutine(PaymentRoutine(payment, callback), kPaymentRoutineKey);
        }
    }));
}

bool ZanGmReporting::IsPaymentInProgress() {
    return CoroutineController::IsCoroutineRunning(kPaymentRoutineKey);
}

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle across the `co_await`.
engine::Routine ZanGmReporting::PaymentRoutine(PaymentReport payment, PaymentCallback callback) {
    engine::HttpResponse response;
    co_await ZanGmHelper::Exchange("/payment", PaymentForm(payment), kNoTimeout, response);
    // This only logs. The callback below still runs, so the caller hears of a failure too.
    if (response.status != kHttpOk) {
        _log.Error(fmt::format("Payment REJECTED! responseCode: {} errorCode: {}", response.status, response.body));
    }
    const ServerResult result = ZanGmHelper::ResultIfOk(response);
    // An error that ended this routine would leave its key taken, and no later payment could start.
    engine::Guarded([&] { callback(result.succeeded, result.members); });
}

void ZanGmReporting::SendRemotePlayerDataWhenPurchaseSuccessful() {
    if (ZanGm::GameSettings().remotePlayerDataEnabled) {
        _sessionReporting.ReportSessionWhenPurchaseSuccessful();
    }
}

void ZanGmReporting::UpdatePlayerAttribution() {
    CoroutineController::StartCoroutine(UpdatePlayerAttributionRoutine(), "gmUpdatePlayerAttribution");
}

// Ends quietly, with no retry, if the client is not initialised, there is no conversion data or
// the update was already accepted. Unlike `UpdatePushToken()`, it does not wait for the
// initialisation.
engine::Routine ZanGmReporting::UpdatePlayerAttributionRoutine() {
    if (!ZanGm::IsInitialized() || ZanGmConfig::ConversionData().empty() || ZanGmConfig::IsAttributionUpdated()) {
        co_return;
    }
    engine::HttpResponse response;
    co_await ZanGmHelper::Exchange("/updatePlayerAppsFlyerAttributes",
                                   FormWith("conversionData", ZanGmConfig::ConversionData()), kTimeoutSeconds,
                                   response);
    if (const ServerResult result = ZanGmHelper::ResultIfOk(response)) {
        ZanGmConfig::SetIsAttributionUpdated(true);
        // The referral values come with the reply that accepts the attribution, and the flag set
        // above stops later requests, so they are stored here.
        StoreReferral(result.members);
    } else {
        _log.Error(DescribeFailure("UpdatePlayerAppsFlyerAttribution", response));
        RetryLater(engine::Bind(this, &ZanGmReporting::UpdatePlayerAttribution));
    }
}

void ZanGmReporting::UpdatePushToken(std::string pushToken) {
    ZanGm::DoAfterInitialized(engine::Bind(this, [this, pushToken = std::move(pushToken)] {
        CoroutineController::StartCoroutine(UpdatePushTokenRoutine(pushToken), "gmUpdatePushToken");
    }));
}

engine::Routine ZanGmReporting::UpdatePushTokenRoutine(std::string pushToken) {
    if (pushToken.empty()) {
        _log.Error("Push token can NOT be empty");
        co_return;
    }
    if (ZanGmConfig::IsPushTokenSent()) {
        co_return;
    }
    engine::HttpResponse response;
    co_await ZanGmHelper::Exchange("/updatePlayerPushAttributes", FormWith("pushToken", pushToken), kTimeoutSeconds,
                                   response);
    if (ZanGmHelper::ResultIfOk(response)) {
        ZanGmConfig::SetIsPushTokenSent(true);
    } else {
        _log.Error(DescribeFailure("Push Attributes Update", response));
        // The token is copied into the closure, since this routine's frame is gone when the delay
        // ends.
        RetryLater(engine::Bind(this, [this, pushToken] { UpdatePushToken(pushToken); }));
    }
}

void ZanGmReporting::OnAdvertisingIdReceived() {
    ZanGmControllerBase::DoAfterInitialized(engine::Bind(this, [this] {
        // In later sessions the handshake alone carries the id.
        if (ZanGm::Config().IsFirstSession()) {
            UpdatePlayerAdvertisingId(false);
        }
    }));
}

void ZanGmReporting::OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
    // Unsubscribing first makes this a one-time handler, whatever the answer was.
    ZanGmIDFAController::AuthorizationStatusChanged().Unsubscribe(this, &ZanGmReporting::OnAuthorizationStatusChanged);
    if (status == IDFAAuthorizationStatus::Authorized) {
        // `true` passes over the already-updated flag, so an id reported earlier does not hold
        // this report back.
        UpdatePlayerAdvertisingId(true);
    }
}

void ZanGmReporting::UpdatePlayerAdvertisingId(bool skipAdvertisingIdUpdated) {
    CoroutineController::StartCoroutine(UpdatePlayerAdvertisingIdRoutine(skipAdvertisingIdUpdated),
                                        "gmUpdatePlayerAdvertisingId");
}

engine::Routine ZanGmReporting::UpdatePlayerAdvertisingIdRoutine(bool skipAdvertisingIdUpdated) {
    // Read on each attempt, so a retry sends the id as it is then.
    const std::string id = ZanGmConfig::AdvertisingId();
    if (id.empty() || id == ZanGmConfig::kAnonymousAdvertisingId) {
        co_return;
    }
    // Keeps the caller's choice: an update started with `true` that fails is also retried with
    // `true`.
    const auto again = engine::Bind(this, [=, this] { UpdatePlayerAdvertisingId(skipAdvertisingIdUpdated); });
    // Before initialisation the whole routine is put off and started again later, with the id and
    // the flag checked afresh.
    if (!ZanGm::IsInitialized()) {
        ZanGm::DoAfterInitialized(again);
        co_return;
    }
    if (!skipAdvertisingIdUpdated && ZanGmConfig::IsAdvertisingIdUpdated()) {
        co_return;
    }
    engine::HttpResponse response;
    co_await ZanGmHelper::Exchange("/updatePlayerAdvertiserId", FormWith("advertiserId", id), kTimeoutSeconds,
                                   response);
    if (response.status == kHttpOk) {
        ZanGmConfig::SetIsAdvertisingIdUpdated(true);
    } else {
        _log.Error("Player Advertising Id could NOT be updated! Retrying...");
        RetryLater(again);
    }
}

} // namespace quendrix::gm_client
