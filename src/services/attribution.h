#pragma once

#include <string>

#include "engine/core/ref.h"
#include "services/event_parameters.h"

namespace quendrix::services {

/// The service that attributes installs to campaigns, and takes events and revenue in return.
class Attribution {
public:
    /// Is called on a later frame. Both kinds of data are JSON objects.
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
        virtual void onConversionDataFail(const std::string& /*error*/) {}
        virtual void onAppOpenAttribution(const std::string& /*attributionData*/) {}
        virtual void onAppOpenAttributionFailure(const std::string& /*error*/) {}
        virtual void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) = 0;
    };

    /// Which of the store's transactions the service logs by itself.
    struct PurchaseConnector {
        bool logSubscriptions = false;
        bool logInAppPurchases = false;
        /// Hears of each validation, if there is one.
        engine::Ref<Listener> validationListener;
    };

    struct AdRevenue {
        std::string monetizationNetwork;
        int mediationNetwork = 0;
        std::string currency;
        double revenue = 0;
    };

    virtual ~Attribution() = default;

    virtual void SetDebugLogging(bool enabled) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void Initialize(const std::string& developerKey, const std::string& applicationId,
                            engine::Ref<Listener> listener) = 0;
    virtual void SetCollectDeviceId(bool collect) = 0;
    virtual void ObservePurchases(const PurchaseConnector& connector) = 0;
    /// The conversion data follows, if the service was initialised.
    virtual void Start() = 0;

    /// The service's own name for this install.
    virtual std::string AttributionId() = 0;
    virtual void SendEvent(const std::string& name, const EventTexts& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const EventTexts& additionalParameters) = 0;
    virtual void Log(const std::string& source, const std::string& text) = 0;
};

} // namespace quendrix::services
