#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/event.h"

namespace quendrix::ads {

enum class ConsentStatus { Unknown = 0, Consented = 1, Rejected = -1 };

/// A failure of the consent form.
class ConsentException : public std::runtime_error {
public:
    ConsentException(int code, const std::string& message);

    int Code() const { return _code; }

private:
    int _code;
};

/// Keeps the player's decision on personalised adverts between runs, and reads what the consent form has recorded.
class ZandorConsentProvider {
public:
    static constexpr const char* ConsentStatusPrefsKey = "zanAd_userConsent";

    /// Each holds a text of "0" and "1", one for each purpose or vendor, counted from 1.
    static constexpr const char* IABTCF_PurposeConsents = "IABTCF_PurposeConsents";
    static constexpr const char* IABTCF_PurposeLegitimateInterests = "IABTCF_PurposeLegitimateInterests";
    static constexpr const char* IABTCF_VendorConsents = "IABTCF_VendorConsents";
    static constexpr const char* IABTCF_VendorLegitimateInterests = "IABTCF_VendorLegitimateInterests";
    static constexpr const char* IABTCF_PublisherConsent = "IABTCF_PublisherConsent";
    static constexpr const char* IABTCF_PublisherLegitimateInterests = "IABTCF_PublisherLegitimateInterests";

    /// Whatever number is stored, named or not.
    static ConsentStatus Status();
    static void SetStatus(ConsentStatus status);
    /// Raised at every `SetStatus`, changed or not.
    static engine::Event<ConsentStatus>& ConsentStatusChanged();
    /// Runs the action once there is a decision, which may be now.
    static void DoAfterConsent(std::function<void(bool consented)> action);

    static bool IsConsentRequired();
    /// Shows the form if need be, and later calls one of the two. It stores nothing.
    static void RequestConsent(std::function<void(bool consented)> decided,
                               std::function<void(const ConsentException&)> failed);

    /// The purpose is agreed to under the first key and, if one is named, the vendor under the second.
    static bool HasConsent(const std::string& purposeString, const std::string& vendorString, int purposeId,
                           std::optional<int> vendorId = {});
    static bool HasPurposeConsent(int purposeId, std::optional<int> vendorId = {}) {
        return HasConsent(IABTCF_PurposeConsents, IABTCF_VendorConsents, purposeId, vendorId);
    }
    static bool HasLegitimateInterest(int purposeId, std::optional<int> vendorId = {}) {
        return HasConsent(IABTCF_PurposeLegitimateInterests, IABTCF_VendorLegitimateInterests, purposeId, vendorId);
    }
    static bool HasPublisherConsent(int purposeId) { return HasConsent(IABTCF_PublisherConsent, {}, purposeId); }
    static bool HasPublisherLegitimateInterest(int purposeId) {
        return HasConsent(IABTCF_PublisherLegitimateInterests, {}, purposeId);
    }
};

} // namespace quendrix::ads
