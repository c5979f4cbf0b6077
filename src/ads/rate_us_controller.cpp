/*
 * Sets up the native rating prompt and shows it once a ping has been answered, then records that
 * it was shown. Initialize has to come before Show, since it gives the prompt its address and
 * texts. The trial count is merely stored here, and nothing in this code raises it.
 */
#include "ads/rate_us_controller.h"

#include "engine/storage/preferences.h"
#include "engine/text/localization.h"
#include "foundation/network/internet_connection_controller.h"
#include "gm_client/zan_gm.h"
#include "player/kiv_player_data.h"
#include "services/platform.h"
#include "services/rating_prompt.h"

namespace quendrix::ads {
namespace {

using engine::Localization;

constexpr const char* kProductName = "Quendrix";
constexpr const char* kRateUsTotalTryCount = "rateUsTotalTryCount";

} // namespace

void RateUsController::Initialize() {
    // Set before the translations below, so that texts naming the game can use it.
    Localization::SetSharedParameter("AppName", kProductName);
    engine::Service<services::RatingPrompt>().Initialize({
        .url = GetStoreUrl(),
        .requiresConnection = true,
        .title = Localization::Translate("RateUs/NativeTitle"),
        .message = Localization::Translate("RateUs/NativeDescription"),
        .rateButton = Localization::Translate("RateUs/RateButton"),
        .postponeButton = Localization::Translate("RateUs/NotInterested"),
    });
}

void RateUsController::Show() {
    foundation::InternetConnectionController::PingGoogle([](bool answered) {
        if (answered) {
            engine::Service<services::RatingPrompt>().Show();
            // Recorded once the prompt is asked to show, whatever the player then does. With no
            // answer to the ping the record stays as it was.
            player::KivPlayerData::SetRateUsShown(true);
        }
    });
}

std::string RateUsController::StoreUrl() {
    return gm_client::ZanGm::StorePageUrl();
}

std::string RateUsController::GetStoreUrl() {
    switch (services::Platform::Current().kind) {
        // On iOS the query asks the App Store to open the page for writing a review.
        case services::PlatformKind::IOS: return StoreUrl() + "?action=write-review";
        case services::PlatformKind::Android: return StoreUrl();
        default: return {};
    }
}

int RateUsController::RateUsTotalTrialCount() {
    return engine::Preferences::Plain().GetInt(kRateUsTotalTryCount);
}

void RateUsController::SetRateUsTotalTrialCount(int count) {
    engine::Preferences::Plain().SetInt(kRateUsTotalTryCount, count);
}

} // namespace quendrix::ads
