#pragma once

#include <optional>

#include "services/mediation.h"
#include "standins/stand_in.h"

namespace quendrix::engine {
class Object;
} // namespace quendrix::engine

namespace quendrix::standins {

/// Shows placeholder adverts, above every screen of the game: a strip in the bottom margin, and an `AdvertCard`.
class LocalMediation final : public StandIn<LocalMediation, services::Mediation> {
public:
    using AdKind = services::AdKind;

    enum class Showing { Plays, Fails, Stalls };

    /// How one kind of advert behaves from now on.
    struct Script {
        /// Every load ends with this error.
        std::optional<int> loadError;
        Showing showing = Showing::Plays;
        /// In US dollars.
        double revenue = 0;
    };

    LocalMediation();

    Script& ScriptOf(AdKind kind) { return SlotOf(kind).script; }
    void FailInitialization() { _initializes = false; }
    bool IsBannerShown() const;
    bool IsCardShown() const { return static_cast<bool>(_card); }

    void SetUserId(const std::string& id) override;
    void SetConsent(bool hasUserConsent, bool doNotSell) override;
    void Initialize(const std::vector<std::string>& adUnitIds) override;
    void SetDebugging(bool enabled) override;
    std::string CountryCode() const override;
    void CreateBanner(const std::string& adUnitId, const engine::Color& background) override;
    void HideBanner(const std::string& adUnitId) override;
    void Load(AdKind kind, const std::string& adUnitId) override;
    bool IsReady(AdKind kind, const std::string& adUnitId) const override;
    void Show(AdKind kind, const std::string& adUnitId) override;

private:
    struct Slot {
        Script script;
        /// The unit whose advert is loaded and has not been shown yet.
        std::optional<std::string> unshownUnit;
    };

    Slot& SlotOf(AdKind kind) { return _slots[static_cast<std::size_t>(kind)]; }
    void ShowBanner(const std::string& adUnitId);
    void ShowCard(AdKind kind, const std::string& adUnitId);
    void PayFor(AdKind kind, const std::string& adUnitId);

    std::array<Slot, services::kAdKindCount> _slots;
    bool _initializes = true;
    std::size_t _cardsShown = 0;
    engine::Ref<engine::Object> _banner;
    engine::Ref<engine::Object> _card;
};

} // namespace quendrix::standins
