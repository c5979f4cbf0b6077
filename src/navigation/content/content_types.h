/*
 * Holds the strings that identify screens in requests. A name travels as
 * ContentParams::ContentType, and ContentManagerBase uses it both as the key of its registered
 * views and as the template's file name in its folder. The text therefore has to match that key or
 * file exactly, including case in the key. The constants are plain character pointers, so compare
 * them as std::string, not with == between two pointers.
 */
#pragma once

namespace quendrix::navigation {

/// The names of the screens that any game on this framework has. A name's ending says which manager shows it.
struct InGameContentTypes {
    // This name and UpgradePanel appear again in ContentTypes with the same text, so either
    // constant asks for the same screen. Change both together.
    static constexpr const char* MainMenuPanel = "MainMenuPanel";
    static constexpr const char* UpgradePanel = "UpgradePanel";
    static constexpr const char* GeneralInfoPopup = "GeneralInfoPopup";
    static constexpr const char* UpdateRequiredPopup = "UpdateRequiredPopup";
    // AsyncPopupParams falls back to this when it is given no overlay name, so the name is in use
    // even where no caller mentions it.
    static constexpr const char* LoadingOverlay = "LoadingOverlay";
    static constexpr const char* NoInternetOverlay = "NoInternetOverlay";
    static constexpr const char* PurchaseSuccessOverlay = "PurchaseSuccessOverlay";
    static constexpr const char* PurchaseFailedOverlay = "PurchaseFailedOverlay";
    static constexpr const char* PlayerInfoOverlay = "PlayerInfoOverlay";
    static constexpr const char* AdsNotReadyOverlay = "AdsNotReadyOverlay";
    static constexpr const char* IDFAAuthorizationOverlay = "IDFAAuthorizationOverlay";
};

/// The names of this game's screens.
struct ContentTypes {
    // For a manager whose folder is "ui/panels", this name leads to the template file
    // "ui/panels/InGamePanel.yaml", unless a view is already registered under it.
    static constexpr const char* InGamePanel = "InGamePanel";
    static constexpr const char* GameOverPanel = "GameOverPanel";
    static constexpr const char* CustomizationPanel = "CustomizationPanel";
    static constexpr const char* LoadingPanel = "LoadingPanel";
    static constexpr const char* QuestPanel = "QuestPanel";
    static constexpr const char* LeaderboardProgressPanel = "LeaderboardProgressPanel";
    static constexpr const char* UpgradePanel = "UpgradePanel";
    static constexpr const char* CoinRushPanel = "CoinRushPanel";
    static constexpr const char* CoinRushOverPanel = "CoinRushOverPanel";
    // Stands among panels, but its ending makes it a popup; the position in the list has no
    // effect.
    static constexpr const char* RewardedUpgradePopup = "RewardedUpgradePopup";
    static constexpr const char* StarterPackPanel = "StarterPackPanel";
    static constexpr const char* PremiumShopStarterPackPanel = "PremiumShopStarterPackPanel";
    static constexpr const char* PremiumShopSantaPackPanel = "PremiumShopSantaPackPanel";
    static constexpr const char* PremiumShopHalloweenPackPanel = "PremiumShopHalloweenPackPanel";
    static constexpr const char* NewUpgradeSystemMainMenuPanel = "NewUpgradeSystemMainMenuPanel";
    static constexpr const char* TapTimingGameOverPanel = "TapTimingGameOverPanel";
    static constexpr const char* MainMenuPanel = "MainMenuPanel";
    static constexpr const char* PremiumShopPopup = "PremiumShopPopup";
    static constexpr const char* UnlockPopup = "UnlockPopup";
    static constexpr const char* LanguagePopup = "LanguagePopup";
    static constexpr const char* EnergyPopup = "EnergyPopup";
    static constexpr const char* LeaderboardPopup = "LeaderboardPopup";
    static constexpr const char* PlayerInfoPopup = "PlayerInfoPopup";
    static constexpr const char* OfflineEarningsPopup = "OfflineEarningsPopup";
    static constexpr const char* LootBoxPopup = "LootBoxPopup";
    static constexpr const char* NotEnoughCoinsPopup = "NotEnoughCoinsPopup";
    static constexpr const char* AlternativeNotEnoughCoinsPopup = "AlternativeNotEnoughCoinsPopup";
    static constexpr const char* RewardAdPopup = "RewardAdPopup";
    static constexpr const char* CountryPopup = "CountryPopup";
    // Separate from LoadingOverlay: an async popup shows this one while it waits only if its
    // request names it.
    static constexpr const char* LeaderboardLoadingOverlay = "LeaderboardLoadingOverlay";
    static constexpr const char* PlayerInfoUpgradesOverlay = "PlayerInfoUpgradesOverlay";
    static constexpr const char* KivRewardPopup = "KivRewardPopup";
};

} // namespace quendrix::navigation
