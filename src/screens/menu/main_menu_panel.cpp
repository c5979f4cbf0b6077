/*
 * Runs the home screen: it picks a button layout, fills in the level bar and the coin counter, and
 * turns clicks into panel changes, popups or the request for a match. Open does the work in a
 * fixed order, since the choice of layout also settles the alternative menu switch that the banner
 * handling and the feature buttons read. Close undoes the subscriptions made by Open and stops the
 * banner routine. The switch and the play event live in engine state shared by both menu classes.
 * The menu of the new upgrade system only keeps its own parameters and leaves the rest to the base
 * class.
 */
#include "screens/menu/main_menu_panel.h"

#include "ads/zan_ad_controller.h"
#include "engine/ui/label.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "leaderboards/rewards/kiv_rewards_controller.h"
#include "leaderboards/screens/leaderboard_popup.h"
#include "match/game_controller.h"
#include "match/input/drag_handler.h"
#include "navigation/elements/button_element.h"
#include "navigation/layout/layout_behaviour.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/panel/customization_panel.h"
#include "progression/energy/energy_controller.h"
#include "progression/quests/quest_controller.h"
#include "progression/upgrades/upgrade_controller.h"
#include "screens/clock_text.h"
#include "screens/level_bar/level_bar_element.h"
#include "screens/popups/tournament_team_selection_popup.h"
#include "screens/quests/quest_panel.h"
#include "screens/upgrades/upgrade_panel.h"

namespace quendrix::screens {
namespace {

using foundation::CoroutineController;
using navigation::ContentTypes;
using navigation::Nav;
using player::GameConfig;
using player::PlayerData;
using progression::UpgradeController;

// Names the banner routine, so that Close can stop it and a new Open replaces a running one
// instead of adding a second.
constexpr const char* kNoBannersKey = "NoBannersAllowed";
constexpr std::uint32_t kDefaultLayout = 0;
constexpr std::uint32_t kAlternativeLayout = 1;
/// Below this level the feature buttons stay as their layout has them.
constexpr int kFeatureLevel = 3;

struct MenuStatics {
    engine::Event<> playButtonClicked;
    bool alternativeMenuEnabled = false;
};

void HideBanner() {
    ads::ZanAdController::Instance()->ToggleBannerVisibility(false);
}

// The references come from the chosen layout. If the player has reached the feature level but not
// the configured display level, they are still empty and the call does nothing.
void ShowIfPresent(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

MainMenuPanelParams::MainMenuPanelParams(int playerLevel, int winCount, int bonusCoinAmount)
    : MainMenuPanelParams(ContentTypes::MainMenuPanel, playerLevel, winCount, bonusCoinAmount) {}

MainMenuPanelParams::MainMenuPanelParams(std::string contentType, int playerLevel, int winCount, int bonusCoinAmount)
    : PanelParamsOf(std::move(contentType)),
      PlayerLevel(playerLevel),
      WinCount(winCount),
      BonusCoinAmount(bonusCoinAmount) {}

// The content type is what sets this request apart from one for the plain menu; the level, wins
// and bonus pass through to the base unchanged.
NewUSMainMenuPanelParams::NewUSMainMenuPanelParams(std::vector<progression::UpgradeData> upgradeData, int playerLevel,
                                                   int winCount, int bonusCoinAmount)
    : PanelParamsOf(ContentTypes::NewUpgradeSystemMainMenuPanel, playerLevel, winCount, bonusCoinAmount),
      UpgradeData(std::move(upgradeData)) {}

engine::Event<>& MainMenuPanel::PlayButtonClicked() {
    return engine::State<MenuStatics>().playButtonClicked;
}

bool MainMenuPanel::AlternativeMenuEnabled() {
    return engine::State<MenuStatics>().alternativeMenuEnabled;
}

void MainMenuPanel::Describe(engine::Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("currencyBehaviour", _currencyBehaviour);
    fields.Required("levelBarElement", _levelBarElement);
    fields.Required("energyContainer", _energyContainer);
    fields.Required("lootBoxImage", _lootBoxImage);
    fields.Required("defaultOffersLayout", _defaultOffersLayout);
    fields.Required("crossPromoOffersLayout", _crossPromoOffersLayout);
    fields.Required("layoutBehaviour", _layoutBehaviour);
    fields.Required("playButton", _playButton);
    fields.Required("questButtons", _questButtons);
    fields.Required("upgradeButtons", _upgradeButtons);
    fields.Required("leaderboardButtons", _leaderboardButtons);
    fields.Required("customizationButtons", _customizationButtons);
}

void MainMenuPanel::OnLoaded() {
    _playButton->Clicked().Subscribe(this, &MainMenuPanel::OnPlayButtonClicked);
    // Subscribes one action to the matching button of each layout, so it does not matter which
    // layout is chosen later. The action is a plain function pointer, so the lambdas passed in
    // must not capture anything.
    const auto onClick = [this](const Buttons& buttons, void (*action)()) {
        for (const auto& button : buttons) {
            button->Clicked().Subscribe(this, action);
        }
    };
    onClick(_upgradeButtons, [] {
        // Read at the click and not at load, so the upgrade panel is given the levels the player
        // has by then.
        const player::GameUpgrades levels = UpgradeController::GetPlayerUpgrades();
        Nav::Panel()->ChangePanel(std::make_shared<UpgradePanelParams>(UpgradeController::Enumerate(levels)));
    });
    onClick(_questButtons, [] { Nav::Panel()->ChangePanel(std::make_shared<QuestPanelParams>()); });
    onClick(_customizationButtons, [] {
        Nav::Panel()->ChangePanel(
            std::make_shared<progression::CustomizationPanelParams>(player::CustomizationTypes::Hat, 1));
    });
    onClick(_leaderboardButtons, [] {
        leaderboards::KivRewardsController::NotifyRewards();
        Nav::Popup()->Register(std::make_shared<leaderboards::LeaderboardPopupParams>());
    });
}

void MainMenuPanel::OnUpdate() {
    // The text belongs to the layout, and below the display level the menu runs without one.
    if (_remainingText) {
        _remainingText->SetText(ClockText(progression::QuestController::Instance()->CurrentQuestTimer()));
    }
}

void MainMenuPanel::Open(const navigation::PanelParamsPtr& params) {
    // The cast to a reference throws std::bad_cast for parameters of another type. Accepts makes
    // the same test without throwing.
    const auto& request = dynamic_cast<const MainMenuPanelParams&>(*params);
    ads::ZanAdController::BannerVisibilityStateChanged().Subscribe(this, &MainMenuPanel::BannerVisibilityChanged);
    if (!_isLayoutInitialized) {
        ChooseLayout();
    }
    // Must come after ChooseLayout, which stores the switch that is read here. The subscription
    // above is already in place, so the routine sees changes in banner visibility from its first
    // wait on.
    if (AlternativeMenuEnabled()) {
        HideBanner();
        CoroutineController::StartCoroutine(NoBannersAllowed(), kNoBannersKey, /*overrideIfExists=*/true);
    }
    Nav::Popup()->AllPopupsClosed().Subscribe(this, &MainMenuPanel::OnAllPopupsClosed);

    // The bar is filled in before its object is switched on. That is possible because the bar's
    // OnEnable resets only the flag for a played loss, not these values.
    _levelBarElement->SetValues(request.PlayerLevel, request.WinCount);
    _levelBarElement->GetObject().SetActive(true);
    if (PlayerData::Instance().Level() >= kFeatureLevel) {
        ShowFeatureButtons();
    }
    if (GameConfig::Instance().TapTimingGameOverEnabled) {
        _lootBoxImage->SetActive(false);
    }
    match::DragHandler::Instance()->Toggle(false);
    _energyContainer->SetActive(progression::EnergyController::Instance()->EnergyEnabled());

    PanelView::Open(params);
    SetIsSuccess(false);
    // Only now: switching the counter on makes it jump to the stored amount.
    CountBonus(request.BonusCoinAmount);
}

void MainMenuPanel::Close() {
    ads::ZanAdController::BannerVisibilityStateChanged().Unsubscribe(this, &MainMenuPanel::BannerVisibilityChanged);
    PanelView::Close();
    // The routine can go on for more than a minute and a half, and without this it would hide
    // banners on the screens that follow.
    CoroutineController::StopCoroutine(kNoBannersKey);
    Nav::Popup()->AllPopupsClosed().Unsubscribe(this, &MainMenuPanel::OnAllPopupsClosed);
    OnClosed();
    // Switching the object off also lets the bar's OnDisable end its tweens and drop its countdown
    // subscription.
    _levelBarElement->GetObject().SetActive(false);
}

void MainMenuPanel::OnCrossPromotionVisibilityChanged(bool visible) const {
    _crossPromoOffersLayout->SetActive(visible);
    _defaultOffersLayout->SetActive(!visible);
}

// Runs at each Open until a layout is activated, then not again for this panel. With a display
// level of 3, a player at level 2 sees neither layout and the flag stays false, so the next Open
// tries again. The switch is stored even then, because the banner handling needs it without a
// layout.
void MainMenuPanel::ChooseLayout() {
    const GameConfig& config = GameConfig::Instance();
    engine::State<MenuStatics>().alternativeMenuEnabled = config.AlternativeMenuEnabled;
    // Both go off first, so that at most one layout is visible whichever was active before.
    _layoutBehaviour->DeactivateLayout(kDefaultLayout);
    _layoutBehaviour->DeactivateLayout(kAlternativeLayout);
    if (PlayerData::Instance().Level() < config.MenuButtonsDisplayLevel) {
        return;
    }
    const std::uint32_t layout = AlternativeMenuEnabled() ? kAlternativeLayout : kDefaultLayout;
    _layoutBehaviour->ActivateLayout(layout);
    // Each layout has its own objects under the same names. After these calls the rest of the
    // panel can use the references without knowing which layout is active.
    _layoutBehaviour->FillLayoutObjectReference(layout, "quest", _questButtonContainer);
    _layoutBehaviour->FillLayoutObjectReference(layout, "leaderboard", _leaderboardButtonContainer);
    _layoutBehaviour->FillLayoutObjectReference(layout, "upgrade", _upgradeButton);
    _layoutBehaviour->FillLayoutObjectReference(layout, "remainingText", _remainingText);
    _isLayoutInitialized = true;
}

void MainMenuPanel::ShowFeatureButtons() const {
    // The alternative menu shows a feature early, behind its level gate; the default one only once it is open.
    const GameConfig& config = GameConfig::Instance();
    const bool early = AlternativeMenuEnabled();
    ShowIfPresent(_upgradeButton, early ? UpgradeController::Initialized() : UpgradeController::Enabled());
    ShowIfPresent(_leaderboardButtonContainer,
                  early ? config.LeaderboardEnabled.Value() : match::GameController::LeaderboardEnabled());
    // Quests follow the same setting in both menus, unlike the two features above.
    ShowIfPresent(_questButtonContainer, config.QuestsEnabled);
}

void MainMenuPanel::CountBonus(int bonusCoinAmount) const {
    // The bonus is already part of the stored amount, so the counter steps back and counts up to
    // it. With 500 coins stored and a bonus of 50, it starts at 450 and ends at 500. Without a
    // bonus the counter is left alone.
    if (bonusCoinAmount > 0) {
        const float coins = PlayerData::Instance().CurrencyAmount();
        _currencyBehaviour->SetCurrency(coins - static_cast<float>(bonusCoinAmount));
        _currencyBehaviour->UpdateCurrency(coins);
    }
}

engine::Routine MainMenuPanel::NoBannersAllowed() const {
    // A banner that was already loading can appear at any time after it was told not to.
    constexpr int kTriesAtEachPace = 10;
    // These four calls do not look at the banner's state. They fall at about 0.1, 0.4, 0.7 and 1
    // second after the start.
    for (const float seconds : {0.1F, 0.3F, 0.3F, 0.3F}) {
        co_await engine::WaitForSeconds(seconds);
        HideBanner();
    }
    // Up to ten tries half a second apart, then up to ten at ten seconds, which makes 105 seconds
    // at most. The state is tested before each wait, so once the banner is reported closed both
    // rounds end.
    for (const float seconds : {0.5F, 10.0F}) {
        for (int tries = 0; tries < kTriesAtEachPace && _bannerOpened; ++tries) {
            co_await engine::WaitForSeconds(seconds);
            HideBanner();
        }
    }
}

void MainMenuPanel::BannerVisibilityChanged(bool opened) {
    // Stored before the banner is hidden, because NoBannersAllowed reads it to decide whether to
    // go on. If hiding raises this event again, the newer state is the one that stays.
    _bannerOpened = opened;
    if (opened) {
        HideBanner();
    }
}

void MainMenuPanel::OnAllPopupsClosed() const {
    // The default menu has no such step and hides banners only when BannerVisibilityChanged
    // reports one.
    if (AlternativeMenuEnabled()) {
        HideBanner();
    }
}

void MainMenuPanel::OnPlayButtonClicked() {
    // A match needs a country team. Without one the click opens the country popup, and the request
    // is raised from OnCountryTeamChanged once a team is chosen.
    if (PlayerData::Instance().PlayerTournamentTeamSelected()) {
        PlayButtonClicked().Raise();
    } else if (!Nav::Popup()->CompareActiveContentType(ContentTypes::CountryPopup)) {
        // Reached only while the popup is not the active one, so repeated clicks with it on screen
        // neither open it again nor subscribe again.
        Nav::Popup()->Open(ContentTypes::CountryPopup);
        TournamentTeamSelectionPopup::CountryTeamChanged().Subscribe(this, &MainMenuPanel::OnCountryTeamChanged);
    }
}

void MainMenuPanel::OnCountryTeamChanged() {
    // The choice answers a single click. If the subscription stayed, a later change of team would
    // ask for a match by itself.
    TournamentTeamSelectionPopup::CountryTeamChanged().Unsubscribe(this, &MainMenuPanel::OnCountryTeamChanged);
    PlayButtonClicked().Raise();
}

void NewUSMainMenuPanel::Open(const navigation::PanelParamsPtr& params) {
    // Kept before the base class opens the panel, so PanelParams is ready for whoever reacts to
    // the opening. The cast gives null for another type, and PanelParams dereferences the pointer,
    // so only parameters that Accepts lets through may come here.
    _panelParams = std::dynamic_pointer_cast<NewUSMainMenuPanelParams>(params);
    MainMenuPanel::Open(params);
}

} // namespace quendrix::screens
