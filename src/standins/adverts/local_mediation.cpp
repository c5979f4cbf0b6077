/*
 * Plays the part of an advert service, with outcomes set by a script for each kind of advert. Load
 * marks a unit as unshown in the slot of its kind, and Show empties that slot, so each showing
 * needs a fresh load. Answers go through Later, and the scripts are mostly read when the answer
 * runs, not when the request is made. Full-screen adverts appear as a card, one at a time, while
 * the banner is a single object that is switched on and off.
 */
#include "standins/adverts/local_mediation.h"

#include "engine/net/network.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/values/culture.h"
#include "engine/values/strings.h"
#include "standins/adverts/advert_card.h"
#include "standins/sinks/event_journal.h"

namespace quendrix::standins {
namespace {

using engine::Json;

constexpr const char* kService = "mediation";
constexpr int kNoNetworkError = -1009;
// Indexed by AdKind, so the order must follow that enum.
constexpr std::array<const char*, services::kAdKindCount> kFormatNames = {"BANNER", "INTER", "REWARDED"};

} // namespace

LocalMediation::LocalMediation() {
    ScriptOf(AdKind::Banner).revenue = 0.0002;
    ScriptOf(AdKind::Interstitial).revenue = 0.008;
    ScriptOf(AdKind::Rewarded).revenue = 0.015;
}

void LocalMediation::SetUserId(const std::string& id) {
    Note(kService, "userId", id);
}

void LocalMediation::SetConsent(bool hasUserConsent, bool doNotSell) {
    Note(kService, "consent", Json::Object{{"hasUserConsent", hasUserConsent}, {"doNotSell", doNotSell}});
}

void LocalMediation::Initialize(const std::vector<std::string>& adUnitIds) {
    Note(kService, "initialize", Json::Array(adUnitIds.begin(), adUnitIds.end()));
    // The flag is read when the answer runs, so FailInitialization still counts if it is called in
    // between.
    Later([this] { Initialized().Raise(_initializes); });
}

void LocalMediation::SetDebugging(bool enabled) {
    Note(kService, "debugging", enabled);
}

std::string LocalMediation::CountryCode() const {
    const std::vector<std::string> parts = engine::Split(engine::Culture::Device().Name(), '-');
    // Takes the last part of the culture's name: "en-US" gives "US", and a bare "en" gives an
    // empty text.
    return parts.size() > 1 ? parts.back() : "";
}

void LocalMediation::Load(AdKind kind, const std::string& adUnitId) {
    Later([this, kind, adUnitId] {
        const bool isOffline = engine::Network::Current().Reachability() == engine::NetworkReachability::NotReachable;
        // Being offline outranks the scripted error. A failed load leaves an advert that was
        // loaded earlier in its slot.
        if (const std::optional<int> error = isOffline ? kNoNetworkError : ScriptOf(kind).loadError) {
            On(kind).loadFailed.Raise(*error);
        } else {
            // Set before the event, so that a handler which asks IsReady at once gets true.
            SlotOf(kind).unshownUnit = adUnitId;
            On(kind).loaded.Raise();
        }
    });
}

bool LocalMediation::IsReady(AdKind kind, const std::string& adUnitId) const {
    // An empty slot equals no unit, not even one with an empty name.
    return _slots[static_cast<std::size_t>(kind)].unshownUnit == adUnitId;
}

void LocalMediation::Show(AdKind kind, const std::string& adUnitId) {
    if (kind == AdKind::Banner) {
        ShowBanner(adUnitId);
        return;
    }
    // Uses up the advert whatever follows, even if the script fails or stalls, or another unit was
    // asked for.
    const bool wasReady = std::exchange(SlotOf(kind).unshownUnit, std::nullopt) == adUnitId;
    // A stalled showing raises no event at all.
    if (ScriptOf(kind).showing == Showing::Stalls) {
        return;
    }
    Later([this, kind, adUnitId, wasReady] {
        // The card is looked for only now, so a request made while another card is up ends in
        // displayFailed.
        if (wasReady && !_card && ScriptOf(kind).showing == Showing::Plays) {
            ShowCard(kind, adUnitId);
        } else {
            On(kind).displayFailed.Raise();
        }
    });
}

void LocalMediation::ShowCard(AdKind kind, const std::string& adUnitId) {
    const bool isRewarded = kind == AdKind::Rewarded;
    auto& card =
        engine::Template(isRewarded ? "standins/rewarded_advert" : "standins/advert").Instantiate<AdvertCard>();
    _card = &card.GetObject();
    // Both kinds share this counter, so the tips move on with every card.
    card.Play(_cardsShown++, engine::Bind(this, [this, kind, isRewarded](bool watched) {
                  // Cleared first, so handlers of the events below find no card shown. The reward
                  // comes before hidden, and a card closed early brings only hidden.
                  _card = nullptr;
                  if (watched && isRewarded) {
                      On(kind).receivedReward.Raise();
                  }
                  On(kind).hidden.Raise();
              }));
    On(kind).displayed.Raise();
    PayFor(kind, adUnitId);
}

void LocalMediation::PayFor(AdKind kind, const std::string& adUnitId) {
    On(kind).revenuePaid.Raise({
        .adUnitId = adUnitId,
        .format = kFormatNames[static_cast<std::size_t>(kind)],
        .networkName = "Stand In",
        .revenue = ScriptOf(kind).revenue,
        .waterfall = {{.isLoaded = true}},
    });
}

void LocalMediation::CreateBanner(const std::string& /*adUnitId*/, const engine::Color& background) {
    // Must run before the banner is shown or hidden, as both use this object unchecked.
    _banner = &engine::Template("standins/banner").Instantiate();
    _banner->GetComponentInChildren<engine::Image>()->SetColor(background);
    _banner->SetActive(false);
}

void LocalMediation::ShowBanner(const std::string& adUnitId) {
    _banner->SetActive(true);
    // Pays once for each load: hiding the banner and showing it again brings no second payment
    // until another load succeeds.
    if (std::exchange(SlotOf(AdKind::Banner).unshownUnit, std::nullopt)) {
        Later([this, adUnitId] { PayFor(AdKind::Banner, adUnitId); });
    }
}

void LocalMediation::HideBanner(const std::string& /*adUnitId*/) {
    _banner->SetActive(false);
}

bool LocalMediation::IsBannerShown() const {
    return _banner && _banner->IsActiveSelf();
}

} // namespace quendrix::standins
