/*
 * Stores the player's decision as a number in the preferences, and asks the consent form what it
 * has recorded. The two are not joined here: RequestConsent reports the outcome to its callbacks,
 * and the decision that DoAfterConsent waits for changes through SetStatus. HasConsent passes over
 * the stored decision and reads the form's own records.
 */
#include "ads/consent/zandor_consent_provider.h"

#include <fmt/core.h>

#include "engine/core/state.h"
#include "engine/storage/preferences.h"
#include "foundation/run_once.h"
#include "services/consent_form.h"

namespace quendrix::ads {
namespace {

using services::ConsentForm;

struct Statics {
    engine::Event<ConsentStatus> consentStatusChanged;
};

ConsentForm& Form() {
    return engine::Service<ConsentForm>();
}

// Positions count from 1: in "101" position 3 reads index 2 and is set, while 0, a negative
// position, position 4 or a missing key gives false.
bool IsBitSet(const std::string& key, int position) {
    const std::string bits = Form().ReadPreference(key).value_or("");
    return position > 0 && position <= std::ssize(bits) && bits[position - 1] == '1';
}

} // namespace

ConsentException::ConsentException(int code, const std::string& message)
    : runtime_error(fmt::format("A consent error occurred with code {0} and message: {1}", code, message)),
      _code(code) {}

ConsentStatus ZandorConsentProvider::Status() {
    return static_cast<ConsentStatus>(engine::Preferences::Plain().GetInt(ConsentStatusPrefsKey));
}

void ZandorConsentProvider::SetStatus(ConsentStatus status) {
    engine::Preferences::Plain().SetInt(ConsentStatusPrefsKey, static_cast<int>(status));
    // Raised after the write, so a handler that calls Status gets the new decision.
    ConsentStatusChanged().Raise(status);
}

engine::Event<ConsentStatus>& ZandorConsentProvider::ConsentStatusChanged() {
    return engine::State<Statics>().consentStatusChanged;
}

void ZandorConsentProvider::DoAfterConsent(std::function<void(bool consented)> action) {
    if (Status() != ConsentStatus::Unknown) {
        action(Status() == ConsentStatus::Consented);
    } else {
        // The retry reads Status afresh, so if Unknown is what was set, the action goes on
        // waiting.
        foundation::RunOnceWhenReady(false, ConsentStatusChanged(),
                                     [action = std::move(action)] { DoAfterConsent(action); });
    }
}

bool ZandorConsentProvider::IsConsentRequired() {
    const ConsentForm::Status status = Form().ConsentStatus();
    return status != ConsentForm::Status::NotRequired && status != ConsentForm::Status::Obtained;
}

void ZandorConsentProvider::RequestConsent(std::function<void(bool consented)> decided,
                                           std::function<void(const ConsentException&)> failed) {
    // Wraps a step of the request: an error goes to failed and ends the chain, otherwise the next
    // step runs.
    const auto unlessFailed = [failed = std::move(failed)](std::function<void()> next) {
        return [failed, next = std::move(next)](const std::optional<ConsentForm::Error>& error) {
            if (error) {
                failed(ConsentException(error->code, error->message));
            } else {
                next();
            }
        };
    };
    // The form's status is read again at this point, so true means that it is now NotRequired or
    // Obtained.
    const auto formClosed = unlessFailed([decided = std::move(decided)] { decided(!IsConsentRequired()); });
    Form().UpdateConsentInformation(/*underAgeOfConsent=*/false,
                                    unlessFailed([formClosed] { Form().ShowFormIfRequired(formClosed); }));
}

bool ZandorConsentProvider::HasConsent(const std::string& purposeString, const std::string& vendorString, int purposeId,
                                       std::optional<int> vendorId) {
    return IsBitSet(purposeString, purposeId) && (!vendorId || IsBitSet(vendorString, *vendorId));
}

} // namespace quendrix::ads
