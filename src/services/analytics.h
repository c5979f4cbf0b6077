#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/event_parameters.h"

namespace quendrix::services {

/// The service that takes the game's own events.
class Analytics {
public:
    static constexpr int kDependenciesAvailable = 0;

    struct Consent {
        bool adStorage = false;
        bool analyticsStorage = false;
        bool adUserData = false;
        bool adPersonalization = false;
    };

    virtual ~Analytics() = default;

    /// Answers on a later frame.
    virtual void CheckDependencies(std::function<void(int status)> answer) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(const Consent& consent) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// A second service, for first launches, purchases and adverts. Its operations may throw.
class AnalyticsCollector {
public:
    /// An advert that was shown to its end.
    struct AdImpression {
        int provider = 0;
        std::string source;
        /// The revenue of a thousand such impressions, in US dollars.
        double ecpm = 0;
        std::string placementId;
        std::string placementName;
        std::string mediaType;
    };

    virtual ~AnalyticsCollector() = default;

    virtual bool IsInitialized() const = 0;
    virtual void SetExternalUserId(const std::string& id) = 0;
    /// Completes on a later frame, with the reason if it failed.
    virtual void Initialize(const std::string& environment,
                            std::function<void(const std::optional<std::string>& failure)> completion) = 0;
    /// Needs the service to be initialised.
    virtual void StartDataCollection() = 0;
    virtual void RecordEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void RecordAdImpression(const AdImpression& impression) = 0;
};

} // namespace quendrix::services
