#pragma once

#include <string>

#include "ads/ad_types.h"
#include "engine/core/ref.h"
#include "foundation/singletons/singleton.h"

namespace quendrix::ads {

/// Turns the game's own moments into named events, for the attribution and the analytics service.
class AnalyticsController : public foundation::Singleton<AnalyticsController> {
public:
    /// Starts listening. Unlocks and screens are heard only once the game is initialised.
    void Initialize();
    void Destroy() { _listener.reset(); }

    static void Report(const std::string& eventName, const EventParameters& parameters = {});
    /// The bucket of a value: "6-10", or ">50" beyond the greatest.
    static std::string Categorize(int val, int maxValue, int categorySize);

private:
    /// Owns every subscription.
    std::unique_ptr<engine::Tracked> _listener;
};

} // namespace quendrix::ads
