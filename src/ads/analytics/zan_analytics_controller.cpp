/*
 * Keeps the list of analytics connectors, starts and disposes of them along with the component,
 * and hands named events to each in turn. The list is shared state, so the static `Report` needs
 * no instance, but it reaches nobody until `OnStart` has filled the list.
 */
#include "ads/analytics/zan_analytics_controller.h"

#include "ads/analytics/zan_service_analytics_connector.h"
#include "engine/core/state.h"
#include "engine/storage/preferences.h"
#include "gm_client/zan_gm.h"

namespace quendrix::ads {
namespace {

using engine::Preferences;
using gm_client::ZanGm;

constexpr const char* kFirstLevelCompletedKey = "gmFirstLevelCompleted";
constexpr const char* kFormerFirstLevelCompletedKey = "facebookFirstLevelCompleted";

auto& Connectors() {
    return engine::State<std::vector<std::unique_ptr<ZanAnalyticsConnectorBase>>>();
}

} // namespace

void ZanAnalyticsController::OnStart() {
    Connectors().push_back(std::make_unique<ZanServiceAnalyticsConnector>());
    if (!Preferences::Plain().HasKey(kFormerFirstLevelCompletedKey)) {
        Preferences::Plain().SetInt(kFirstLevelCompletedKey, 1);
    }
    // Whether this is the first session is read from the client's configuration, hence the wait
    // for the client.
    ZanGm::DoAfterInitialized([] {
        if (ZanGm::Config().IsFirstSession()) {
            Report("FirstOpen");
        }
    });
    for (const auto& connector : Connectors()) {
        connector->Initialize();
    }
}

void ZanAnalyticsController::OnDestroy() {
    // Ends what the connectors hear by themselves. They stay in the list, so a direct `Report`
    // still reaches them.
    for (const auto& connector : Connectors()) {
        connector->Dispose();
    }
}

void ZanAnalyticsController::Report(const std::string& name, const EventParameters& parameters) {
    for (const auto& connector : Connectors()) {
        connector->Report(name, parameters);
    }
}

void ZanAnalyticsController::ReportFirstLevelCompleted() {
    if (Preferences::Plain().GetInt(kFirstLevelCompletedKey) != 1) {
        // Stored before sending. Connectors only log their failures, so a report that fails is not
        // tried again.
        Preferences::Plain().SetInt(kFirstLevelCompletedKey, 1);
        Report("FirstLevelCompleted");
    }
}

} // namespace quendrix::ads
