#include "standins/stand_ins.h"

#include "engine/core/state.h"
#include "standins/adverts/local_mediation.h"
#include "standins/dialogs/local_consent_form.h"
#include "standins/dialogs/local_rating_prompt.h"
#include "standins/recording_url_opener.h"
#include "standins/recording_vibrator.h"
#include "standins/sinks/analytics_sinks.h"
#include "standins/sinks/attribution_sink.h"
#include "standins/sinks/event_journal.h"
#include "standins/sinks/small_sinks.h"
#include "standins/store/local_store.h"

namespace quendrix::standins {
namespace {

template <class Interface, class StandIn, class... Args>
void ProvideIfMissing(Args&&... args) {
    if (engine::FindService<Interface>() == nullptr) {
        engine::Provide<Interface>(std::make_shared<StandIn>(std::forward<Args>(args)...));
    }
}

} // namespace

void ProvideMissingServices(const std::filesystem::path& dataDirectory) {
    ProvideIfMissing<services::UrlOpener, RecordingUrlOpener>();
    ProvideIfMissing<services::Vibrator, RecordingVibrator>();

    ProvideIfMissing<EventJournal, EventJournal>(dataDirectory);
    ProvideIfMissing<services::Analytics, AnalyticsSink>();
    ProvideIfMissing<services::AnalyticsCollector, CollectorSink>();
    ProvideIfMissing<services::Attribution, AttributionSink>();
    ProvideIfMissing<services::AudienceNetwork, AudienceNetworkSink>();
    ProvideIfMissing<services::CrashReporter, CrashSink>();
    ProvideIfMissing<services::Social, SocialSink>();

    ProvideIfMissing<services::ConsentForm, LocalConsentForm>();
    ProvideIfMissing<services::Mediation, LocalMediation>();
    ProvideIfMissing<services::RatingPrompt, LocalRatingPrompt>();
    ProvideIfMissing<services::Store, LocalStore>(dataDirectory);
}

} // namespace quendrix::standins
