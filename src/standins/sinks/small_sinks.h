#pragma once

#include "services/crash_reporter.h"
#include "services/mediation.h"
#include "services/social.h"
#include "standins/stand_in.h"

namespace quendrix::standins {

/// Writes to the journal as "crash".
class CrashSink final : public services::CrashReporter {
public:
    void SetUncaughtExceptionsFatal(bool fatal) override;
    void SetUserId(const std::string& id) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void Log(std::string_view line) override;
    void RecordException(const std::exception& exception) override;
};

/// Writes to the journal as "social". It has no screens, so it never covers the game.
class SocialSink final : public StandIn<SocialSink, services::Social> {
public:
    void FailInitialization() { _initializes = false; }

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::function<void()> completion, std::function<void(bool isGameShown)> onGameShown) override;
    void SetDataProcessingOptions(const std::vector<std::string>& options) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void ActivateApp() override;

private:
    bool _initializes = true;
    bool _isInitialized = false;
};

/// Writes to the journal as "audience".
class AudienceNetworkSink final : public services::AudienceNetwork {
public:
    void SetDataProcessingOptions(const std::vector<std::string>& options,
                                  const std::optional<Location>& location) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
};

} // namespace quendrix::standins
