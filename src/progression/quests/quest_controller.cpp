/*
 * Runs the daily quest set: restores or draws it, gives its open quests to the task handlers,
 * saves their progress and pays their rewards. The handlers report back through two events: one
 * for each task that moved, which detects completion, and one after the whole game event, which
 * stops tracking completed quests. A set ends through its countdown or a renewal, and both pay the
 * old set before a new one takes its place. The current set is shared by all these steps, and each
 * replacement goes through registration, which also restarts the countdown and writes the player's
 * record.
 */
#include "progression/quests/quest_controller.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/storage/save_file.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "foundation/time/time_utility.h"
#include "match/game_controller.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/quests/quest_collection.h"
#include "screens/quests/quest_panel.h"

namespace quendrix::progression {

using engine::DateTime;
using match::GameController;
using player::GameConfig;
using player::PlayerData;

std::string QuestKind(const std::string& id) {
    // The id "goal_10" gives "goal". Without an underscore the search returns npos, and the whole
    // id is the kind.
    return id.substr(0, id.find('_'));
}

void QuestController::Describe(engine::Fields& fields) {
    fields.Required("questCollection", _questCollection);
    fields.Required("questIcons", _questIcons);
}

void QuestController::OnStart() {
    _timerEnabled = true;
    screens::QuestPanel::Renew().Subscribe(this, &QuestController::OnRenew);
    GameController::ApplicationQuit().Subscribe(this, &QuestController::SaveQuestProgress);
    // Only losing the focus saves, and below only entering the pause: an application in the
    // background may end without a quit event.
    GameController::FocusStateChanged().Subscribe(this, [this](bool hasFocus) {
        if (!hasFocus) {
            SaveQuestProgress();
        }
    });
    GameController::PauseStateChanged().Subscribe(this, [this](bool paused) {
        if (paused) {
            SaveQuestProgress();
        }
    });
}

void QuestController::Initialize() {
    // Subscribed before any quest is registered, so no progress of a restored set goes unreported.
    for (const auto& [type, handler] : TaskHandlers()) {
        handler->TaskProgessMade().Subscribe(this, &QuestController::OnTaskProgessMade);
        handler->TasksProcessed().Subscribe(this, &QuestController::OnTasksProcessed);
    }
    // An expired set becomes current too, untracked, so that replacing it pays what it owes.
    _currentDailyQuest = PlayerData::Instance().DailyQuest();
    if (_currentDailyQuest && !_currentDailyQuest->IsExpired()) {
        RegisterDailyQuest(_currentDailyQuest);
    } else {
        DrawSetForADay();
    }
    foundation::CoroutineController::StartCoroutine(SaveRegularly().WithKey("QuestControllerSaveRegularly"));
}

void QuestController::OnUpdate() {
    if (!_timerEnabled || !_currentDailyQuest) {
        return;
    }
    // Unscaled time keeps the countdown going while the game's time is slowed or stopped.
    _currentQuestTimer -= engine::Time::UnscaledDeltaTime();
    if (_currentQuestTimer <= 0) {
        // Drawing also resets the countdown, so this runs once for each expiry, and listeners of
        // the event already see the new set.
        DrawSetForADay();
        _dailyQuestExpired.Raise();
    }
}

std::span<const std::shared_ptr<player::QuestProgress>> QuestController::CurrentDailyQuestProgresses() const {
    // The span views the set's own vector, so it must not be kept beyond a replacement of the set.
    return _currentDailyQuest ? _currentDailyQuest->Quests : std::span<const std::shared_ptr<QuestProgress>>();
}

engine::SpritePtr QuestController::QuestIcon(const std::string& id) const {
    const auto icon = _questIcons.find(QuestKind(id));
    return icon != _questIcons.end() ? engine::Sprite::Load(icon->second) : nullptr;
}

TaskUtilities::Handlers& QuestController::TaskHandlers() {
    if (!_taskHandlers) {
        _taskHandlers = TaskUtilities::CreateTaskHandlers();
    }
    return *_taskHandlers;
}

void QuestController::ClaimRewards() {
    // Holding the set keeps it alive through the loop, even if a listener replaces the current
    // one.
    const std::shared_ptr<DailyQuest> set = _currentDailyQuest;
    // One reward can complete a quest for coins that stands earlier in the set.
    while (set && set->UnclaimedRewardCount() > 0) {
        for (const auto& quest : set->Quests) {
            if (quest->IsCompleted() && !quest->IsClaimed) {
                // Into the record first: no save may hold the coins without the claim.
                quest->IsClaimed = true;
                PlayerData::Instance().SetDailyQuest(*set);
                GameController::Instance()->AddCoin(static_cast<float>(quest->Reward));
                _questClaimed.Raise(*quest);
            }
        }
    }
}

void QuestController::DrawSetForADay() {
    ReplaceDailyQuest(GameConfig::Instance().DailyQuestCount, foundation::TimeUtility::OffsetFromNow(1, 0, 0, 0));
}

void QuestController::ReplaceDailyQuest(int questCount, DateTime expires) {
    if (const std::shared_ptr<DailyQuest> old = _currentDailyQuest) {
        // Paid while the old quests are still tracked, so that a reward can still complete a quest
        // for coins before the set is dropped.
        ClaimRewards();
        UnregisterDailyQuest(*old);
    }
    auto set = std::make_shared<DailyQuest>();
    set->ExpiresOn = foundation::JsonDateTime::FromDateTime(expires);
    std::set<int> usedCategories;
    // The index serves as the difficulty, one quest for each. An index without a list, or one
    // whose categories are all used, adds no quest, so the set can be smaller than the count.
    for (int difficulty = 0; difficulty < questCount; ++difficulty) {
        if (const std::shared_ptr<QuestProgress> quest = GetRandomQuest(difficulty, usedCategories)) {
            set->Quests.push_back(quest);
            usedCategories.insert(quest->Task->TaskCategory);
            // Only for newly drawn quests, and before the set is saved and tracked; a restored set
            // does not pass through here.
            quest->Task->ApplySideEffects();
        }
    }
    RegisterDailyQuest(std::move(set));
}

std::shared_ptr<player::QuestProgress> QuestController::GetRandomQuest(int difficulty,
                                                                       const std::set<int>& usedCategories) const {
    const auto* collection = _questCollection->GetCollection(static_cast<player::QuestDifficulty>(difficulty));
    // A copy, because the used categories are erased from it and the collection must stay whole
    // for later draws.
    std::vector<BaseQuestInfo> candidates = collection != nullptr ? *collection : std::vector<BaseQuestInfo>();
    std::erase_if(candidates, [&](const BaseQuestInfo& info) { return usedCategories.contains(info.TaskCategory); });
    return candidates.empty() ? nullptr : TaskUtilities::CreateQuestProgress(engine::Random().Pick(candidates));
}

void QuestController::RegisterDailyQuest(std::shared_ptr<DailyQuest> set) {
    _currentDailyQuest = std::move(set);
    // Taken from the clock only here and then counted down by frames: a set with two hours left
    // starts at 7200.
    _currentQuestTimer = (_currentDailyQuest->ExpiresOn.ToDateTime() - DateTime::UtcNow()).TotalSeconds();
    PlayerData::Instance().SetDailyQuest(*_currentDailyQuest);
    for (const auto& quest : _currentDailyQuest->Quests) {
        // A restored quest may be complete already. It stays in the set, for its reward, but gets
        // no more progress.
        if (quest->IsCompleted()) {
            continue;
        }
        if (const auto handler = TaskHandlers().find(quest->Task->Type); handler != TaskHandlers().end()) {
            handler->second->AddTask(quest);
        }
    }
}

void QuestController::UnregisterDailyQuest(const DailyQuest& set) {
    for (const auto& quest : set.Quests) {
        StopTracking(quest);
    }
    // This may release the controller's last hold on the set, so the caller must keep its own for
    // as long as it uses the reference.
    _currentDailyQuest = nullptr;
}

void QuestController::StopTracking(const std::shared_ptr<QuestProgress>& quest) {
    if (const auto handler = TaskHandlers().find(quest->Task->Type); handler != TaskHandlers().end()) {
        handler->second->RemoveTask(quest);
    }
}

void QuestController::OnRenew() {
    DrawSetForADay();
    // Drawing has always registered a set by now, possibly an empty one, so the pointer is not
    // null.
    _dailyQuestRefreshed.Raise(*_currentDailyQuest);
}

void QuestController::OnTaskProgessMade(player::TaskProgress& task, std::uint32_t previousProgress) {
    // The cast throws for a task that is no quest; registration hands over quests only.
    auto& quest = dynamic_cast<QuestProgress&>(task);
    _taskProgressMade.Raise(quest, previousProgress);
    // Completed once: a quest that a start brought back completed is not completed, nor reported, again.
    if (quest.IsCompleted() && previousProgress < quest.Task->TargetValue) {
        // Kept before it is told: a crash after the report must not complete, and report, the quest again.
        SaveQuestProgress();
        // Saving alone only updates the records; the commit comes before the report.
        engine::SaveFile::Commit();
        _questCompleted.Raise(quest);
    }
}

void QuestController::OnTasksProcessed() {
    // Done here and not at each progress event, so the handler has finished with all its tasks. A
    // handler left without tasks no longer raises this event.
    for (const auto& quest : CurrentDailyQuestProgresses()) {
        if (quest->IsCompleted()) {
            StopTracking(quest);
        }
    }
    if (_currentDailyQuest && _currentDailyQuest->IsCompleted()) {
        _dailyQuestCompleted.Raise(*_currentDailyQuest);
    }
    // Limits the saves that frequent events cause. Any save, including the one on completion,
    // restarts the interval.
    if ((DateTime::UtcNow() - _lastSavedTime).TotalSeconds() > GameConfig::Instance().MinQuestSaveInterval) {
        SaveQuestProgress();
    }
}

void QuestController::SaveQuestProgress() {
    if (_currentDailyQuest) {
        PlayerData::Instance().SetDailyQuest(*_currentDailyQuest);
    }
    // The statistics are saved even when there is no current set.
    stats::PlayerStats::SaveDirtyStats();
    _lastSavedTime = DateTime::UtcNow();
}

engine::Routine QuestController::SaveRegularly() {
    while (true) {
        // Covers stretches without task events. The interval is read again on each round, so a
        // changed setting applies from the next wait.
        co_await engine::WaitForSeconds(GameConfig::Instance().MinQuestSaveInterval);
        SaveQuestProgress();
    }
}

} // namespace quendrix::progression
