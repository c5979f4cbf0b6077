/*
 * Draws the daily quests as rows or in brief. QuestInfoBehaviour is driven by its owner:
 * SetInitialValues writes a starting state, and SetFinalValues then takes the row to its current
 * progress and claims rewards at the target. QuestInfoContainerBehaviour and
 * TaskProgressInfoElement read the quests from QuestController themselves when they are enabled,
 * and do not follow changes made after that.
 */
#include "screens/quests/quest_elements.h"

#include <fmt/format.h>

#include "engine/text/localization.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/quests/quest_controller.h"

namespace quendrix::screens {
namespace {

using progression::QuestController;

constexpr float kFillSeconds = 0.7F;

// The kind found in the id serves twice, as the end of the translation key and as the name of the
// placeholder. A kind "Win" with target 5 looks up "InGameQuests/Win" and passes "5" for the
// placeholder "Win", so each translation must use its own kind as the placeholder.
std::string Description(const std::string& id, std::uint32_t target) {
    const std::string kind = progression::QuestKind(id);
    return engine::Localization::Translate("InGameQuests/" + kind, {{kind, std::to_string(target)}});
}

// Progress past the target is capped: 7 of 5 reads "5/5".
std::string ProgressText(std::uint32_t progress, std::uint32_t target) {
    return fmt::format("{}/{}", std::min(progress, target), target);
}

// Converts before dividing, as 3 / 5 in integers would be 0 and not 0.6. Unlike the text it has no
// cap, so 7 of 5 gives 1.4.
float Fraction(std::uint32_t progress, std::uint32_t target) {
    return static_cast<float>(progress) / static_cast<float>(target);
}

} // namespace

void QuestInfoBehaviour::Describe(engine::Fields& fields) {
    fields.Required("questDescriptionText", _questDescriptionText);
    fields.Required("questProgressAmountText", _questProgressAmountText);
    fields.Required("questRewardAmountText", _questRewardAmountText);
    fields.Required("questFillImage", _questFillImage);
    fields.Required("questTypeImage", _questTypeImage);
    fields.Required("inProgressContainer", _inProgressContainer);
    fields.Required("claimedContainer", _claimedContainer);
}

// Leaves the two containers as they are; ToggleRewardClaimContainers decides which one shows.
void QuestInfoBehaviour::SetInitialValues(const std::string& id, std::uint32_t target, std::uint32_t progress,
                                          std::uint32_t reward) {
    _questDescriptionText->SetText(Description(id, target));
    _questProgressAmountText->SetText(ProgressText(progress, target));
    _questRewardAmountText->SetText(std::to_string(reward));
    _questFillImage->SetFillAmount(Fraction(progress, target));
    _questTypeImage->SetSprite(QuestController::Instance()->QuestIcon(id));
}

void QuestInfoBehaviour::SetFinalValues(std::uint32_t progress, std::uint32_t target) {
    // An unfinished row jumps to its values: 3 of 5 gives "3/5" and a fill of 0.6 at once. From
    // the target on, the text keeps its initial value while the bar fills, and the claim waits for
    // the end of the tween.
    if (progress < target) {
        _questProgressAmountText->SetText(ProgressText(progress, target));
        _questFillImage->SetFillAmount(Fraction(progress, target));
        return;
    }
    engine::TweenFill(*_questFillImage, Fraction(progress, target), kFillSeconds).OnComplete(this, [this, target] {
        _questProgressAmountText->SetText(ProgressText(target, target));
        QuestController::Instance()->ClaimRewards();
        ToggleRewardClaimContainers(true);
    });
}

void QuestInfoBehaviour::ToggleRewardClaimContainers(bool claimed) const {
    _claimedContainer->SetActive(claimed);
    _inProgressContainer->SetActive(!claimed);
}

void QuestInfoContainerBehaviour::OnEnable() {
    const auto quests = QuestController::Instance()->CurrentDailyQuestProgresses();
    // Stops at the shorter of the two lists. With three rows and two quests the third row keeps
    // its former content.
    for (std::size_t index = 0; index < std::min(_rows.size(), quests.size()); ++index) {
        const player::QuestProgress& quest = *quests[index];
        _rows[index]->SetInitialValues(quest.Id, quest.DisplayTarget(), quest.DisplayProgress(), quest.Reward);
    }
}

void TaskProgressInfoElement::Describe(engine::Fields& fields) {
    fields.Required("questIndex", _questIndex);
    fields.Required("questDescriptionText", _questDescriptionText);
    fields.Required("questProgressAmountText", _questProgressAmountText);
    fields.Required("questTypeImage", _questTypeImage);
    fields.Required("checkImage", _checkImage);
}

void TaskProgressInfoElement::OnEnable() {
    const QuestController& controller = *QuestController::Instance();
    const auto quests = controller.CurrentDailyQuestProgresses();
    // Has to come before the quest is read: index 2 in a set of two would lie past its end.
    if (_questIndex >= quests.size()) {
        return;
    }
    const player::QuestProgress& quest = *quests[_questIndex];
    _questDescriptionText->SetText(Description(quest.Id, quest.DisplayTarget()));
    _questProgressAmountText->SetText(ProgressText(quest.DisplayProgress(), quest.DisplayTarget()));
    _questTypeImage->SetSprite(controller.QuestIcon(quest.Id));
    // The tick and the count exclude each other: a completed quest shows the tick, an open one its
    // count.
    _checkImage->GetObject().SetActive(quest.IsCompleted());
    _questProgressAmountText->GetObject().SetActive(!quest.IsCompleted());
}

} // namespace quendrix::screens
