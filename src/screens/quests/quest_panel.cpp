/*
 * Runs the daily quest panel, opened from the menu or with earlier progress and earned coins to
 * show. Open keeps the params, subscribes through Listen, sets the coin counter and builds a row
 * for each quest. Quest events then rebuild the rows, and a claim moves the counter on. The
 * subscriptions hang on _opening, which Close resets, so they last for one opening.
 */
#include "screens/quests/quest_panel.h"

#include "ads/buttons/rewarded_video_button_behaviour.h"
#include "ads/zan_ad_controller.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "match/game_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/player_data.h"
#include "progression/quests/quest_controller.h"
#include "screens/clock_text.h"
#include "screens/quests/quest_elements.h"

namespace quendrix::screens {
namespace {

using navigation::Nav;
using progression::QuestController;

struct QuestPanelEvents {
    engine::Event<> renew;
};

float StoredCoins() {
    return player::PlayerData::Instance().CurrencyAmount();
}

void ShowBanner() {
    ads::ZanAdController::Instance()->ToggleBannerVisibility(true);
}

} // namespace

QuestPanelParams::QuestPanelParams() : PanelParamsOf(navigation::ContentTypes::QuestPanel) {}

// Clearing FromMenu changes two things: the rows start from PreviousProgress and not from the
// current progress, and the OK button closes the panel where it would otherwise change to the main
// menu.
QuestPanelParams::QuestPanelParams(std::vector<std::uint32_t> previousProgress, float earnedCoin, int previousWinCount,
                                   int previousLevel)
    : PanelParamsOf(navigation::ContentTypes::QuestPanel, navigation::NavigationType::Stack),
      PreviousProgress(std::move(previousProgress)),
      EarnedCoin(earnedCoin),
      FromMenu(false),
      PreviousWinCount(previousWinCount),
      PreviousLevel(previousLevel) {}

engine::Event<>& QuestPanel::Renew() {
    return engine::State<QuestPanelEvents>().renew;
}

void QuestPanel::Describe(engine::Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("remainingText", _remainingText);
    fields.Required("questsContainer", _questsContainerTransform);
    fields.Required("rowTemplate", _rowTemplate);
    fields.Required("renewButton", _renewButton);
    fields.Required("renewContainer", _renewContainer);
    fields.Required("currencyElement", _currencyElement);
    fields.Required("okButton", _okButton);
}

void QuestPanel::OnLoaded() {
    _okButton->Clicked().Subscribe(this, &QuestPanel::OkButton);
}

void QuestPanel::Open(const navigation::PanelParamsPtr& params) {
    PanelView::Open(params);
    // Kept as a member because the rows, the popup handler and the OK button read the params long
    // after Open. Params of another type would become null here, so callers must pass
    // QuestPanelParams.
    _questPanelParams = std::dynamic_pointer_cast<QuestPanelParams>(params);
    _renewContainer->SetActive(true);
    // Comes before RecreateRows, since a row at its target claims rewards when its bar is full,
    // and OnQuestClaimed must be listening by then.
    Listen();

    _gainedCoinsInPopup = false;
    // Holds the earned coins back, as the stored amount is taken to include them: with 120 stored
    // and 20 earned the counter starts at 100.
    _currentCoins = StoredCoins() - _questPanelParams->EarnedCoin;
    _currencyElement->SetCurrency(_currentCoins);
    RecreateRows();
    ShowBanner();
    SetIsSuccess(false);
}

void QuestPanel::Listen() {
    // Takes the place of any earlier tracker, so that opening again does not leave two sets of
    // handlers at work.
    engine::Tracked* opening = &_opening.emplace();
    QuestController& quests = *QuestController::Instance();
    quests.DailyQuestRefreshed().Subscribe(opening, [this] { RecreateRows(); });
    quests.DailyQuestExpired().Subscribe(opening, [this] { RecreateRows(); });
    quests.QuestCompleted().Subscribe(opening, [this] { RecreateRows(); });
    quests.QuestClaimed().Subscribe(opening, [this](const player::QuestProgress& quest) { OnQuestClaimed(quest); });

    player::StatKeys::CurrencyAmount.Changed().Subscribe(opening, [this] {
        if (Nav::Popup()->ActiveView()) {
            // Compares with the panel's own running total: 100 there and 150 stored sets the flag.
            // A gain of 0.4 rounds to 0 and does not count. The result is assigned, so a later
            // change can clear the flag again.
            _gainedCoinsInPopup = engine::RoundToInt(StoredCoins() - _currentCoins) > 0;
        }
    });
    Nav::Popup()->Closed().Subscribe(opening, [this] { OnPopupClosed(); });
    Nav::Popup()->AllPopupsClosed().Subscribe(opening, &ShowBanner);

    _renewButton->VideoFinished().Subscribe(opening, [](ads::RewardedVideoResult result) {
        if (result == ads::RewardedVideoResult::Watched) {
            // Renews nothing itself. Listeners of Renew do the work, and the rows change when
            // QuestController raises one of its events.
            Renew().Raise();
        }
    });
}

void QuestPanel::Close() {
    PanelView::Close();
    // Dropped before the rows are destroyed, so that no quest event can build new ones in a closed
    // panel.
    _opening.reset();
    DestroyRows();
    OnClosed();
}

void QuestPanel::OnUpdate() {
    const std::string time = ClockText(QuestController::Instance()->CurrentQuestTimer());
    _remainingText->SetText(
        engine::Localization::Translate("InGameTextsFetch/NewQuestsInText", {{"REFRESHTIME", time}}));
}

void QuestPanel::RecreateRows() {
    DestroyRows();
    const std::vector<std::uint32_t>& before = _questPanelParams->PreviousProgress;
    for (std::size_t index = 0; const auto& quest : QuestController::Instance()->CurrentDailyQuestProgresses()) {
        // Matched by position and not by quest id. With one earlier value and two quests, the
        // second starts from 0.
        const std::uint32_t previous = index < before.size() ? before[index] : 0;
        auto& row = _rowTemplate.Instantiate<QuestInfoBehaviour>(_questsContainerTransform.Get());
        row.SetInitialValues(quest->Id, quest->DisplayTarget(),
                             _questPanelParams->FromMenu ? quest->DisplayProgress() : previous, quest->Reward);
        // Needs the initial values in place first. A finished row switches its containers when its
        // bar is full; until then the next line shows whether the quest was claimed already.
        row.SetFinalValues(quest->DisplayProgress(), quest->DisplayTarget());
        row.ToggleRewardClaimContainers(quest->IsClaimed);
        ++index;
    }
}

void QuestPanel::DestroyRows() const {
    for (engine::Object* row : _questsContainerTransform->Children()) {
        // Switched off first, so that an old row cannot show beside its successor even if Destroy
        // takes effect later.
        row->SetActive(false);
        row->Destroy();
    }
}

void QuestPanel::OnQuestClaimed(const player::QuestProgress& quest) {
    // Puts the counter on the running total before moving it on, so that claims in quick
    // succession add up: from 100, rewards of 20 and 30 lead to 120 and then to 150.
    _currencyElement->SetCurrency(_currentCoins);
    _currentCoins += static_cast<float>(quest.Reward);
    _currencyElement->UpdateCurrency(_currentCoins);
}

void QuestPanel::OnPopupClosed() {
    if (_gainedCoinsInPopup) {
        // Shows what the popup brought but still holds the earned coins back, as Open does: 150
        // stored with 20 earned shows 130.
        _currencyElement->SetCurrency(StoredCoins() - _questPanelParams->EarnedCoin);
    }
}

void QuestPanel::OkButton() {
    if (_questPanelParams->FromMenu) {
        Nav::Panel()->ChangePanel(match::GameController::GetMainMenuPanelParams());
    } else {
        Close();
    }
}

} // namespace quendrix::screens
