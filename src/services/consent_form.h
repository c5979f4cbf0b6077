#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quendrix::services {

/// The service that knows whether the player must be asked for consent to personalised adverts, and asks.
class ConsentForm {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };

    struct Error {
        int code = 0;
        std::string message;
    };
    /// Called once, on a later frame.
    using Completion = std::function<void(const std::optional<Error>&)>;

    virtual ~ConsentForm() = default;

    virtual Status ConsentStatus() const = 0;
    virtual void UpdateConsentInformation(bool underAgeOfConsent, Completion completion) = 0;
    /// Completes when the form has been closed, or when none was needed.
    virtual void ShowFormIfRequired(Completion completion) = 0;
    /// One of the texts in which the form records what was agreed to.
    virtual std::optional<std::string> ReadPreference(const std::string& key) const = 0;
};

} // namespace quendrix::services
