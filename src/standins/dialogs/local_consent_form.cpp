/*
 * Keeps the consent status in the preferences and asks the player through a `ChoiceDialog` only
 * while that status is `Required`. An answer is written as a status and four strings of digits,
 * which `ReadPreference` then finds by key.
 */
#include "standins/dialogs/local_consent_form.h"

#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "engine/text/localization.h"
#include "standins/dialogs/choice_dialog.h"

namespace quendrix::standins {
namespace {

using engine::Localization;
using engine::Preferences;

constexpr const char* kStatusKey = "standInConsentStatus";
constexpr std::size_t kPurposeCount = 11;

} // namespace

void LocalConsentForm::StoreStatus(Status status) {
    Preferences::Plain().SetInt(kStatusKey, static_cast<int>(status));
}

LocalConsentForm::Status LocalConsentForm::ConsentStatus() const {
    const int stored = Preferences::Plain().GetInt(kStatusKey, static_cast<int>(Status::NotRequired));
    // A refusal is stored as `Obtained`; only this flag, held in memory, turns it into `Required`,
    // so the next run reads `Obtained`.
    return _wasRefused ? Status::Required : static_cast<Status>(stored);
}

void LocalConsentForm::UpdateConsentInformation(bool /*underAgeOfConsent*/, Completion completion) {
    // `_error` is read when the lambda runs, not when the update is requested.
    Later([this, completion] { completion(_error); });
}

void LocalConsentForm::ShowFormIfRequired(Completion completion) {
    if (ConsentStatus() != Status::Required) {
        Later([completion] { completion(std::nullopt); });
        return;
    }
    const ChoiceDialog::Texts texts{
        Localization::Translate("Consent/Title"), Localization::Translate("Consent/Question"),
        Localization::Translate("Consent/Accept"), Localization::Translate("Consent/Refuse")};
    const auto answered = [this, completion](bool accepted) {
        // Stored before the completion runs, so a caller that reads the status there sees the new
        // one.
        StoreAnswer(accepted);
        completion(std::nullopt);
    };
    engine::Template("standins/consent_form").Instantiate<ChoiceDialog>().Ask(texts, engine::Bind(this, answered));
}

void LocalConsentForm::StoreAnswer(bool accepted) {
    _wasRefused = !accepted;
    StoreStatus(Status::Obtained);
    // The form asks about every purpose at once, and knows no vendors.
    for (const char* key : {"IABTCF_PurposeConsents", "IABTCF_PurposeLegitimateInterests", "IABTCF_PublisherConsent",
                            "IABTCF_PublisherLegitimateInterests"}) {
        // Accepting writes eleven '1' characters under each key, refusing eleven '0' characters.
        Preferences::Plain().SetString(key, std::string(kPurposeCount, accepted ? '1' : '0'));
    }
}

std::optional<std::string> LocalConsentForm::ReadPreference(const std::string& key) const {
    return Preferences::Plain().Find<std::string>(key);
}

} // namespace quendrix::standins
