#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/template.h"
#include "navigation/panels/panel_view.h"
#include "screens/currency/currency_behaviour.h"

namespace quendrix::ads {
class RewardedVideoButtonBehaviour;
}
namespace quendrix::navigation {
class ButtonElement;
}
namespace quendrix::player {
class QuestProgress;
}

namespace quendrix::screens {

struct QuestPanelParams : navigation::PanelParamsOf<QuestPanelParams> {
    /// From the main menu.
    QuestPanelParams();
    /// After a match.
    QuestPanelParams(std::vector<std::uint32_t> previousProgress, float earnedCoin, int previousWinCount,
                     int previousLevel);

    /// Each quest's progress before the match; one that is missing reads as 0.
    std::vector<std::uint32_t> PreviousProgress;
    /// What the match paid, which is credited already but is left for the result panel to show.
    float EarnedCoin = 0;
    bool FromMenu = true;
    int PreviousWinCount = 0;
    int PreviousLevel = 0;
};

/// The day's quests. Showing a finished one is what pays it.
class QuestPanel final : public navigation::PanelView, public IHasCurrencyElement {
public:
    /// The player watched the video for a new set.
    static engine::Event<>& Renew();

    void Describe(engine::Fields& fields) override;
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const QuestPanelParams*>(&params) != nullptr;
    }
    void Open(const navigation::PanelParamsPtr& params) override;
    void Close() override;

    DynamicCurrencyBehaviour& CurrencyElement() const override { return *_currencyElement; }

private:
    void OnLoaded() override;
    void OnUpdate() override;

    void Listen();
    void RecreateRows();
    void DestroyRows() const;
    void OnQuestClaimed(const player::QuestProgress& quest);
    void OnPopupClosed();
    void OkButton();

    engine::Ref<engine::Label> _remainingText;
    engine::Ref<engine::Object> _questsContainerTransform;
    engine::Template _rowTemplate;
    engine::Ref<ads::RewardedVideoButtonBehaviour> _renewButton;
    engine::Ref<engine::Object> _renewContainer;
    engine::Ref<DynamicCurrencyBehaviour> _currencyElement;
    engine::Ref<navigation::ButtonElement> _okButton;

    std::shared_ptr<QuestPanelParams> _questPanelParams;
    /// Owns the subscriptions of one opening, which end with it.
    std::optional<engine::Tracked> _opening;
    /// What the counter has been brought to: the coins before the match, and the rewards claimed here.
    float _currentCoins = 0;
    bool _gainedCoinsInPopup = false;
};

} // namespace quendrix::screens
