#pragma once

#include "services/consent_form.h"
#include "standins/stand_in.h"

namespace quendrix::standins {

/// Keeps its status between runs; it is `NotRequired` until something says otherwise. A refusal leaves the status
/// `Required` for the rest of the run, which is how the game learns of it, and is not asked about again.
class LocalConsentForm final : public StandIn<LocalConsentForm, services::ConsentForm> {
public:
    static void StoreStatus(Status status);
    /// Makes every update of the consent information fail.
    void Fail(Error error) { _error = std::move(error); }

    Status ConsentStatus() const override;
    void UpdateConsentInformation(bool underAgeOfConsent, Completion completion) override;
    void ShowFormIfRequired(Completion completion) override;
    std::optional<std::string> ReadPreference(const std::string& key) const override;

private:
    void StoreAnswer(bool accepted);

    std::optional<Error> _error;
    bool _wasRefused = false;
};

} // namespace quendrix::standins
