#pragma once

#include <string>

#include "ads/ad_types.h"
#include "engine/scene/component.h"

namespace quendrix::ads {

/// Starts the analytics connectors, which report the first launch, purchases and adverts by themselves. The events of
/// play go another way: see `AnalyticsController`.
class ZanAnalyticsController final : public engine::Component {
public:
    /// Tells every connector.
    static void Report(const std::string& name, const EventParameters& parameters = {});
    /// Reports at most once for an install.
    static void ReportFirstLevelCompleted();

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace quendrix::ads
