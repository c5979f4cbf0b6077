#pragma once

#include <optional>

#include "services/attribution.h"
#include "standins/stand_in.h"

namespace quendrix::standins {

/// Writes to the journal as "attribution". It delivers conversion data once, at the first launch of an install.
class AttributionSink final : public StandIn<AttributionSink, services::Attribution> {
public:
    /// In place of an organic install's. With none, the delivery fails and is due again at the next launch.
    void SetConversionData(std::optional<std::string> json) { _conversionData = std::move(json); }

    void SetDebugLogging(bool enabled) override;
    void SetCustomerUserId(const std::string& id) override;
    void Initialize(const std::string& developerKey, const std::string& applicationId,
                    engine::Ref<Listener> listener) override;
    void SetCollectDeviceId(bool collect) override;
    void ObservePurchases(const PurchaseConnector& connector) override;
    void Start() override;
    std::string AttributionId() override;
    void SendEvent(const std::string& name, const services::EventTexts& values) override;
    void LogAdRevenue(const AdRevenue& revenue, const services::EventTexts& additionalParameters) override;
    void Log(const std::string& source, const std::string& text) override;

private:
    void DeliverConversionData();

    std::optional<std::string> _conversionData = R"({"af_status":"Organic","is_first_launch":true})";
    engine::Ref<Listener> _listener;
};

} // namespace quendrix::standins
