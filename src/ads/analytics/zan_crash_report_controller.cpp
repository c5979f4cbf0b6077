/*
 * Gives the crash reporter its context: the player's id, the log and a short trail of visited
 * screens. The analytics bridge calls `Initialize` once its dependency check has succeeded, and
 * from then on the subscriptions feed the reporter. The shared `Trail` holds both the screens and
 * the flag that the other methods test.
 */
#include "ads/analytics/zan_crash_report_controller.h"

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "gm_client/zan_gm.h"
#include "navigation/content/content_manager_base.h"
#include "services/crash_reporter.h"

namespace quendrix::ads {
namespace {

using engine::Json;
using gm_client::ZanGm;

services::CrashReporter& Reporter() {
    return engine::Service<services::CrashReporter>();
}

struct Trail : engine::Tracked {
    void AddScreenInfo(const std::string& contentType) {
        // Makes room before adding, so the list never exceeds the limit. The index keeps counting:
        // after seven screens the five kept are numbered 2 to 6, which shows how many came before.
        if (screens.size() == ZanCrashReportController::MaxNavigationScreens) {
            screens.erase(screens.begin());
        }
        screens.emplace_back(Json::Object{{"Name", contentType}, {"Index", screenCount++}});
        // The whole list is sent again under the same key at each change of screen.
        ZanCrashReportController::SetCustomKey("navigation", Json(screens).ToString());
    }

    bool isInitialized = false;
    /// Oldest first.
    Json::Array screens;
    std::uint64_t screenCount = 0;
};

} // namespace

void ZanCrashReportController::Initialize() {
    Trail& trail = engine::State<Trail>();
    Reporter().SetUncaughtExceptionsFatal(true);
    ZanGm::DoAfterInitialized([] { Reporter().SetUserId(std::to_string(ZanGm::PlayerId())); });
    engine::Log::MessageLogged().Subscribe(
        &trail, [](engine::LogChannel /*channel*/, std::string_view message) { Reporter().Log(message); });
    navigation::ContentManagerBase::ActiveContentTypeChanged().Subscribe(&trail, &Trail::AddScreenInfo);
    // Must come before the key below, which would otherwise be dropped.
    trail.isInitialized = true;
    SetCustomKey("environment", "Production");
}

// A key set too early is discarded, not kept for later.
void ZanCrashReportController::SetCustomKey(const std::string& key, const std::string& value) {
    if (engine::State<Trail>().isInitialized) {
        Reporter().SetCustomKey(key, value);
    }
}

void ZanCrashReportController::LogException(const std::exception& exception) {
    if (engine::State<Trail>().isInitialized) {
        Reporter().RecordException(exception);
    }
}

} // namespace quendrix::ads
