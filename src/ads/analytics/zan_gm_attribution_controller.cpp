/*
 * Forwards advert, purchase, first-session and tracking-consent moments to the attribution service
 * as named events, and takes back the conversion data that tells how the install came about.
 * OnStart subscribes to the sources first and starts the service afterwards, so nothing raised
 * during start-up is missed. The service then calls this object as its listener: conversion data
 * is parsed, trimmed, stored on a first launch and passed to SetAttribution, which raises the
 * deeplink event. Reports that read the ZanGm configuration wait until ZanGm is initialized.
 */
#include "ads/analytics/zan_gm_attribution_controller.h"

#include "ads/analytics/event_names.h"
#include "ads/zan_ad.h"
#include "ads/zan_ad_controller.h"
#include "engine/values/number_text.h"
#include "foundation/network/device_utility.h"
#include "gm_client/config/client_settings.h"
#include "gm_client/reporting/zan_gm_reporting.h"
#include "gm_client/zan_gm_controller.h"
#include "store/purchases/zan_gm_purchase_controller.h"

namespace quendrix::ads {
namespace {

using engine::Json;
using gm_client::IDFAAuthorizationStatus;
using gm_client::ZanGm;
using gm_client::ZanGmIDFAController;
using Controller = ZanGMAttributionController;

/// The members of the conversion data that the server has no use for.
constexpr const char* kExcludedFields[] = {"click_time",     "is_branded_link",   "ts",
                                           "agency",         "http_referrer",     "af_cpi",
                                           "cost_cents_USD", "is_universal_link", "install_time",
                                           "iscache",        "af_click_lookback", "af_r",
                                           "clickid",        "is_first_launch",   "redirect_response_data",
                                           "orig_cost",      "match_type",        "retargeting_conversion_type",
                                           "af_message"};

services::Attribution& Sdk() {
    return engine::Service<services::Attribution>();
}

// Revenue travels twice: as a number in the typed record, and as text among the parameters, which
// hold strings only.
void OnImpressionTracked(const ZanImpressionData& impression) {
    Sdk().LogAdRevenue({impression.AdNetwork, kMediationProvider, impression.Currency, impression.Revenue},
                       {{"ad_type", impression.AdFormat},
                        {"ad_unit", impression.AdUnit},
                        {"country", impression.Country},
                        {"placement", impression.Placement},
                        {"ad_network", impression.AdNetwork},
                        {"revenue", engine::FormatGeneral(impression.Revenue)},
                        {"currency", impression.Currency}});
}

void OnAdStarted(AdFormat format) {
    // A format for which ShowEventName gives null has no show event, so its start goes unreported.
    if (const char* name = ShowEventName(format)) {
        Controller::Report(name);
    }
}

void OnRewardedVideoFinished(const std::string& reason, AdUserResult result, const EventParameters& /*parameters*/) {
    // A video that finished without a reason is not reported. The result goes out by its enum
    // name, whereas ZanServiceAnalyticsConnector sends the same event with the number.
    if (!reason.empty()) {
        Controller::Report("RewardedVideoDetails",
                           {{"Reason", reason}, {"Result", std::string(engine::EnumName(result))}});
    }
}

void OnAdRequestResult(AdFormat format, AdNetworkResult result) {
    // Only a filled banner request counts as a watched banner; fills of other formats and banner
    // requests with another result are ignored.
    if (format == AdFormat::Banner && result == AdNetworkResult::Fill) {
        Controller::Report("BannerWatched");
    }
}

void OnAdFinished(AdFormat format, AdUserResult result) {
    if (format == AdFormat::RewardedVideo && result == AdUserResult::NotAvailable) {
        Controller::Report("RewardedNotReady");
    }
}

void ReportFirstSession() {
    // Reads the ZanGm configuration, which is why OnStart passes this function to
    // DoAfterInitialized instead of calling it directly.
    if (ZanGm::Config().IsFirstSession()) {
        Controller::Report("FirstSession", {{"Source", ZanGm::Config().GetNonEmptyRefSource()}});
    }
}

} // namespace

void ZanGMAttributionController::Describe(engine::Fields& fields) {
    fields.Required("devToken", _devToken);
}

// Static, so the free functions above and the captureless lambdas in OnStart can report without
// holding the controller.
void ZanGMAttributionController::Report(const std::string& eventName, const EventTexts& eventValues) {
    Sdk().SendEvent(eventName, eventValues);
}

void ZanGMAttributionController::SendLevelReachedEvent(int levelReached) {
    Report(LevelReachedEventName(levelReached));
}

void ZanGMAttributionController::OnStart() {
    // The consent decision is followed only while it is still open. Where no authorization is
    // needed, or the player has already decided, no subscription is made and no decision is
    // reported from here.
    if (ZanGmIDFAController::IsAuthorizationNeeded() &&
        ZanGmIDFAController::IDFAAuthorizationStatus() == IDFAAuthorizationStatus::NotDetermined) {
        ZanGmIDFAController::AuthorizationStatusChanged().Subscribe(this, [this](IDFAAuthorizationStatus status) {
            // This one status gets its text spelled out here; the others are reported by their
            // enum name.
            const bool isNamed = status != IDFAAuthorizationStatus::NotNecessary;
            ReportAuthorizationEvent(std::string(isNamed ? engine::EnumName(status) : "NotNecessary"));
        });
    }
    store::ZanGMPurchaseController::PurchaseItemStarted().Subscribe(this, [] { Report("af_initiated_checkout"); });
    ZanAd::ImpressionTracked().Subscribe(this, &OnImpressionTracked);
    ZanAdController::InterstitialStartAttempted().Subscribe(this, [] { Report("InterstitialAttempt"); });
    ZanAdController::RewardedStartAttempted().Subscribe(this, [] { Report("RewardedAttempt"); });
    ZanAdController::AdStarted().Subscribe(this, &OnAdStarted);
    ZanAdController::RewardedVideoFinished().Subscribe(this, &OnRewardedVideoFinished);
    ZanAdController::AdRequestResult().Subscribe(this, &OnAdRequestResult);
    ZanAdController::AdFinished().Subscribe(this, &OnAdFinished);
    // Comes after the subscriptions, so an event raised while the service starts already finds its
    // handler.
    StartSdk();
    gm_client::ZanGmControllerBase::DoAfterInitialized(&ReportFirstSession);
}

void ZanGMAttributionController::StartSdk() {
    Sdk().SetDebugLogging(false);
    // The user id is set before Initialize and Start, so that the service knows it from the
    // beginning.
    Sdk().SetCustomerUserId(foundation::DeviceUtility::DeviceUniqueId());
    // Initialize needs the package id as well as the token. With an empty id, both it and the
    // device id setting are skipped, while the purchase observer and Start below still run.
    if (const std::string& applicationId = gm_client::ClientSettings::Current().packageId; !applicationId.empty()) {
        Sdk().Initialize(_devToken, applicationId, this);
        Sdk().SetCollectDeviceId(true);
    }
    // The same object listens for purchase validation, which arrives in
    // didReceivePurchaseRevenueValidationInfo.
    Sdk().ObservePurchases({.logSubscriptions = true, .logInAppPurchases = true, .validationListener = this});
    Sdk().Start();
}

void ZanGMAttributionController::onConversionDataSuccess(const std::string& conversionData) {
    // Text that does not parse becomes a default Json, so it takes the same failure path as valid
    // JSON that is not an object. Neither reaches SetAttribution.
    Json data = Json::TryParse(conversionData).value_or(Json());
    if (!data.IsObject()) {
        onConversionDataFail("The conversion data is no JSON object");
        return;
    }
    // Must be read before the loop below, because is_first_launch is itself one of the excluded
    // fields. A missing, null or unreadable value counts as false.
    const Json* firstLaunch = data.Find("is_first_launch");
    const bool isFirstLaunch = firstLaunch != nullptr && !firstLaunch->IsNull() &&
                               engine::ParseBool(firstLaunch->ToPlainText()).value_or(false);
    for (const char* field : kExcludedFields) {
        data.AsObject().Remove(field);
    }
    data.AsObject().TryAdd("appsFlyerId", Sdk().AttributionId());
    // Later launches leave the stored data alone. For
    // {"af_status":"Organic","is_first_launch":true,"ts":1} the stored object keeps af_status,
    // loses the other two and gains appsFlyerId. Storing comes before SetAttribution, which may
    // ask for an attribution update.
    if (isFirstLaunch) {
        gm_client::ZanGmConfig::SetConversionData(data.ToString());
    }
    // A missing or null status becomes an empty string. The check then completes with false, and
    // IsDeeplinkSession stays true because the text differs from "Organic".
    const Json* status = data.Find("af_status");
    SetAttribution(status != nullptr && !status->IsNull() ? status->ToPlainText() : "");
}

void ZanGMAttributionController::SetAttribution(std::string afStatus) {
    _afStatus = std::move(afStatus);
    // The update goes through ZanGm's reporting, so it waits for ZanGm's initialization;
    // conversion data can arrive earlier.
    if (!gm_client::ZanGmConfig::IsAttributionUpdated()) {
        ZanGm::DoAfterInitialized([] { ZanGm::Reporting().UpdatePlayerAttribution(); });
    }
    // Status and flag are both set before the event is raised, so a subscriber that asks
    // IsDeeplinkSession or IsDeeplinkCheckCompleted gets the new answer. The raised value only
    // says that a status exists: "Organic" raises true as well.
    _isDeeplinkCheckCompleted = true;
    _deeplinkCheckCompleted.Raise(!_afStatus.empty());
}

void ZanGMAttributionController::didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) {
    Sdk().Log("didReceivePurchaseRevenueValidationInfo", validationInfo);
}

void ZanGMAttributionController::OnIDFANativeUiAuthorizationInitiated(bool atStart, bool isInitial, int count) {
    // Stored before reporting, so that "Initiated" and the decision that follows carry the same
    // prompt facts.
    _trackingPrompt = {atStart, isInitial, count};
    ReportAuthorizationEvent("Initiated");
}

void ZanGMAttributionController::ReportAuthorizationEvent(std::string decision) {
    // The decision is captured by value, but the prompt facts are read when the callback runs. A
    // report that waited for initialization therefore carries the facts of that later moment; if
    // no prompt was announced, they are false, false and 0.
    ZanGm::DoAfterInitialized(engine::Bind(this, [this, decision = std::move(decision)] {
        Report("ATTNativeOverlay", {{"ExperimentId", std::to_string(ZanGm::Config().ExperimentId())},
                                    {"ExperimentVariant", std::to_string(ZanGm::Config().ExperimentVariant())},
                                    {"Result", decision},
                                    {"AtStart", Json(_trackingPrompt.atStart).ToPlainText()},
                                    {"IsInitial", Json(_trackingPrompt.isInitial).ToPlainText()},
                                    {"Count", std::to_string(_trackingPrompt.count)}});
    }));
}

} // namespace quendrix::ads
