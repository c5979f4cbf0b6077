#pragma once

#include <vector>

#include "navigation/panels/panel_view.h"
#include "progression/upgrades/upgrade_data.h"
#include "screens/currency/currency_behaviour.h"

namespace quendrix::navigation {
class ButtonElement;
class LayoutBehaviour;
} // namespace quendrix::navigation

namespace quendrix::screens {

class LevelBarElement;

/// Ask `GameController::GetMainMenuPanelParams` for one: it knows which of the two menus is in use.
struct MainMenuPanelParams : navigation::PanelParamsOf<MainMenuPanelParams> {
    MainMenuPanelParams(int playerLevel, int winCount, int bonusCoinAmount);
    MainMenuPanelParams(std::string contentType, int playerLevel, int winCount, int bonusCoinAmount);

    int PlayerLevel;
    int WinCount;
    /// Coins that are credited already, and whose arrival the counter shows.
    int BonusCoinAmount;
};

struct NewUSMainMenuPanelParams : navigation::PanelParamsOf<NewUSMainMenuPanelParams, MainMenuPanelParams> {
    NewUSMainMenuPanelParams(std::vector<progression::UpgradeData> upgradeData, int playerLevel, int winCount,
                             int bonusCoinAmount);

    std::vector<progression::UpgradeData> UpgradeData;
};

/// The home screen. It keeps banners away and the drag input off for as long as it is shown.
class MainMenuPanel : public navigation::PanelView, public IHasCurrencyElement {
public:
    /// The player asked for a match, and has a country team.
    static engine::Event<>& PlayButtonClicked();
    /// The remote switch as it was when the layout was chosen.
    static bool AlternativeMenuEnabled();

    void Describe(engine::Fields& fields) override;
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const MainMenuPanelParams*>(&params) != nullptr;
    }
    void Open(const navigation::PanelParamsPtr& params) override;
    void Close() override;

    DynamicCurrencyBehaviour& CurrencyElement() const override { return *_currencyBehaviour; }
    void OnCrossPromotionVisibilityChanged(bool visible) const;

private:
    /// One for each layout.
    using Buttons = std::vector<engine::Ref<navigation::ButtonElement>>;

    void OnLoaded() override;
    void OnUpdate() override;

    void ChooseLayout();
    void ShowFeatureButtons() const;
    void CountBonus(int bonusCoinAmount) const;

    engine::Routine NoBannersAllowed() const;
    void BannerVisibilityChanged(bool opened);
    void OnAllPopupsClosed() const;

    void OnPlayButtonClicked();
    void OnCountryTeamChanged();

    engine::Ref<DynamicCurrencyBehaviour> _currencyBehaviour;
    engine::Ref<LevelBarElement> _levelBarElement;
    engine::Ref<engine::Object> _energyContainer;
    engine::Ref<engine::Object> _lootBoxImage;
    engine::Ref<engine::Object> _defaultOffersLayout;
    engine::Ref<engine::Object> _crossPromoOffersLayout;
    engine::Ref<navigation::LayoutBehaviour> _layoutBehaviour;
    engine::Ref<navigation::ButtonElement> _playButton;
    Buttons _questButtons;
    Buttons _upgradeButtons;
    Buttons _leaderboardButtons;
    Buttons _customizationButtons;

    // Taken from the chosen layout; empty until there is one.
    engine::Ref<engine::Object> _questButtonContainer;
    engine::Ref<engine::Object> _leaderboardButtonContainer;
    engine::Ref<engine::Object> _upgradeButton;
    engine::Ref<engine::Label> _remainingText;

    bool _isLayoutInitialized = false;
    bool _bannerOpened = true;
};

/// The menu of the new upgrade system, whose upgrade buttons stand on the menu itself.
class NewUSMainMenuPanel final : public MainMenuPanel {
public:
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const NewUSMainMenuPanelParams*>(&params) != nullptr;
    }
    void Open(const navigation::PanelParamsPtr& params) override;
    /// Set before `Opening` is raised.
    const NewUSMainMenuPanelParams& PanelParams() const { return *_panelParams; }

private:
    std::shared_ptr<NewUSMainMenuPanelParams> _panelParams;
};

} // namespace quendrix::screens
