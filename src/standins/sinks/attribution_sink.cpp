#include "standins/sinks/attribution_sink.h"

#include "engine/storage/preferences.h"
#include "foundation/network/device_utility.h"
#include "standins/sinks/event_journal.h"

namespace quendrix::standins {
namespace {

using engine::Json;

constexpr const char* kService = "attribution";
constexpr const char* kDeliveredKey = "standInConversionDataDelivered";

} // namespace

void AttributionSink::SetDebugLogging(bool enabled) {
    Note(kService, "debugLogging", enabled);
}

void AttributionSink::SetCustomerUserId(const std::string& id) {
    Note(kService, "userId", id);
}

void AttributionSink::Initialize(const std::string& /*developerKey*/, const std::string& applicationId,
                                 engine::Ref<Listener> listener) {
    Note(kService, "initialize", applicationId);
    _listener = std::move(listener);
}

void AttributionSink::SetCollectDeviceId(bool collect) {
    Note(kService, "collectDeviceId", collect);
}

void AttributionSink::ObservePurchases(const PurchaseConnector& connector) {
    Note(kService, "observePurchases",
         Json::Object{{"subscriptions", connector.logSubscriptions}, {"inAppPurchases", connector.logInAppPurchases}});
}

void AttributionSink::Start() {
    Note(kService, "start");
    Later([this] { DeliverConversionData(); });
}

void AttributionSink::DeliverConversionData() {
    engine::Preferences& preferences = engine::Preferences::Plain();
    if (!_listener || preferences.HasKey(kDeliveredKey)) {
        return;
    }
    if (_conversionData) {
        preferences.SetInt(kDeliveredKey, 1);
        _listener->onConversionDataSuccess(*_conversionData);
    } else {
        _listener->onConversionDataFail("There is no conversion data");
    }
}

std::string AttributionSink::AttributionId() {
    return "local-" + foundation::DeviceUtility::DeviceUniqueId();
}

void AttributionSink::SendEvent(const std::string& name, const services::EventTexts& values) {
    Note(kService, name, ToJson(values));
}

void AttributionSink::LogAdRevenue(const AdRevenue& revenue, const services::EventTexts& additionalParameters) {
    Note(kService, "adRevenue",
         Json::Object{{"network", revenue.monetizationNetwork},
                      {"mediation", revenue.mediationNetwork},
                      {"currency", revenue.currency},
                      {"revenue", revenue.revenue},
                      {"parameters", ToJson(additionalParameters)}});
}

void AttributionSink::Log(const std::string& source, const std::string& text) {
    Note(kService, "log", Json::Object{{"source", source}, {"text", text}});
}

} // namespace quendrix::standins
