#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"

namespace quendrix::services {

enum class AdKind { Banner, Interstitial, Rewarded };
inline constexpr std::size_t kAdKindCount = 3;

/// What the mediation tells of an advert that it was paid for.
struct AdInfo {
    /// One of the networks that were asked for it.
    struct NetworkResponse {
        bool isLoaded = false;
        bool isBidding = false;
    };

    std::string adUnitId;
    /// "BANNER", "LEADER", "INTER" or "REWARDED".
    std::string format;
    std::string networkName;
    std::string placement;
    /// In US dollars; negative when it is unknown.
    double revenue = 0;
    std::vector<NetworkResponse> waterfall;
};

/// The service that fetches and shows adverts. It answers on the game's thread, and never inside the call that asked.
class Mediation {
public:
    static constexpr int kNoFillError = 204;

    struct Callbacks {
        engine::Event<> loaded;
        /// Carries an error code.
        engine::Event<int> loadFailed;
        engine::Event<const AdInfo&> revenuePaid;
        /// A banner raises none of these four.
        engine::Event<> displayed;
        engine::Event<> displayFailed;
        engine::Event<> receivedReward;
        engine::Event<> hidden;
    };

    virtual ~Mediation() = default;

    /// Tells whether it succeeded.
    engine::Event<bool>& Initialized() { return _initialized; }
    Callbacks& On(AdKind kind) { return _callbacks[static_cast<std::size_t>(kind)]; }

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetConsent(bool hasUserConsent, bool doNotSell) = 0;
    /// For these units only; an empty list stands for all.
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;
    /// The creative debugger and the verbose log.
    virtual void SetDebugging(bool enabled) = 0;
    virtual std::string CountryCode() const = 0;

    /// At the bottom centre of the screen, hidden.
    virtual void CreateBanner(const std::string& adUnitId, const engine::Color& background) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& adUnitId) const = 0;
    /// Showing uses up a full-screen advert: load the next one.
    virtual void Show(AdKind kind, const std::string& adUnitId) = 0;

private:
    engine::Event<bool> _initialized;
    std::array<Callbacks, kAdKindCount> _callbacks;
};

/// The privacy settings of one advert network behind the mediation. Its operations may throw.
class AudienceNetwork {
public:
    struct Location {
        int country = 0;
        int state = 0;
    };

    virtual ~AudienceNetwork() = default;

    virtual void SetDataProcessingOptions(const std::vector<std::string>& options,
                                          const std::optional<Location>& location) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

} // namespace quendrix::services
