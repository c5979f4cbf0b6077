#pragma once

#include "services/analytics.h"
#include "standins/stand_in.h"

namespace quendrix::standins {

/// Writes to the journal as "analytics".
class AnalyticsSink final : public StandIn<AnalyticsSink, services::Analytics> {
public:
    void SetDependencyStatus(int status) { _dependencyStatus = status; }

    void CheckDependencies(std::function<void(int status)> answer) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetConsent(const Consent& consent) override;
    void LogEvent(const std::string& name, const services::EventParameters& parameters) override;

private:
    int _dependencyStatus = kDependenciesAvailable;
};

/// Writes to the journal as "collector".
class CollectorSink final : public StandIn<CollectorSink, services::AnalyticsCollector> {
public:
    void FailInitialization(std::string reason) { _failure = std::move(reason); }

    bool IsInitialized() const override { return _isInitialized; }
    void SetExternalUserId(const std::string& id) override;
    void Initialize(const std::string& environment,
                    std::function<void(const std::optional<std::string>& failure)> completion) override;
    void StartDataCollection() override;
    void RecordEvent(const std::string& name, const services::EventParameters& parameters) override;
    void RecordAdImpression(const AdImpression& impression) override;

private:
    std::optional<std::string> _failure;
    bool _isInitialized = false;
};

} // namespace quendrix::standins
