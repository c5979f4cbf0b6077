#pragma once

#include <memory>
#include <optional>
#include <set>
#include <span>

#include "engine/render/sprite.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "progression/quests/task_utilities.h"

namespace quendrix::progression {

struct QuestCollection;

/// Keeps the day's set of quests: draws it, counts it, pays it and replaces it. While quests are switched off there is
/// never a set.
class QuestController final : public foundation::SingletonBehaviour<QuestController> {
public:
    using DailyQuest = player::DailyQuest;
    using QuestProgress = player::QuestProgress;

    void Describe(engine::Fields& fields) override;
    int ExecutionOrder() const override { return -1; }

    /// Takes up the stored set, or pays what an expired one owes and draws another.
    void Initialize();

    /// Null, and empty, while there is no set.
    const std::shared_ptr<DailyQuest>& CurrenDailyQuest() const { return _currentDailyQuest; }
    std::span<const std::shared_ptr<QuestProgress>> CurrentDailyQuestProgresses() const;
    /// The seconds until the set is replaced.
    double CurrentQuestTimer() const { return _currentQuestTimer; }
    void ToggleTimer(bool on) { _timerEnabled = on; }
    /// Null for an id that the collection lacks.
    engine::SpritePtr QuestIcon(const std::string& id) const;
    TaskUtilities::Handlers& TaskHandlers();

    /// Pays every quest that is complete and not yet paid.
    void ClaimRewards();
    /// Pays what the current set owes first. Quest i has difficulty i, and no two share a category.
    void ReplaceDailyQuest(int questCount, engine::DateTime expires);
    void RegisterDailyQuest(std::shared_ptr<DailyQuest> set);
    void UnregisterDailyQuest(const DailyQuest& set);
    /// Null when that difficulty has no quest outside the used categories.
    std::shared_ptr<QuestProgress> GetRandomQuest(int difficulty, const std::set<int>& usedCategories = {}) const;
    void SaveQuestProgress();

    /// With the progress before.
    engine::Event<QuestProgress&, std::uint32_t>& TaskProgressMade() { return _taskProgressMade; }
    engine::Event<QuestProgress&>& QuestCompleted() { return _questCompleted; }
    engine::Event<QuestProgress&>& QuestClaimed() { return _questClaimed; }
    engine::Event<DailyQuest&>& DailyQuestCompleted() { return _dailyQuestCompleted; }
    /// The set was replaced: by the countdown, and for a video.
    engine::Event<>& DailyQuestExpired() { return _dailyQuestExpired; }
    engine::Event<DailyQuest&>& DailyQuestRefreshed() { return _dailyQuestRefreshed; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void DrawSetForADay();
    void OnRenew();
    void OnTaskProgessMade(player::TaskProgress& task, std::uint32_t previousProgress);
    void OnTasksProcessed();
    void StopTracking(const std::shared_ptr<QuestProgress>& quest);
    engine::Routine SaveRegularly();

    std::shared_ptr<const QuestCollection> _questCollection;
    /// Sprite names, by the part of a quest's id that names its term.
    std::map<std::string, std::string> _questIcons;

    std::optional<TaskUtilities::Handlers> _taskHandlers;
    std::shared_ptr<DailyQuest> _currentDailyQuest;
    double _currentQuestTimer = 0;
    bool _timerEnabled = false;
    engine::DateTime _lastSavedTime;

    engine::Event<QuestProgress&, std::uint32_t> _taskProgressMade;
    engine::Event<QuestProgress&> _questCompleted;
    engine::Event<QuestProgress&> _questClaimed;
    engine::Event<DailyQuest&> _dailyQuestCompleted;
    engine::Event<> _dailyQuestExpired;
    engine::Event<DailyQuest&> _dailyQuestRefreshed;
};

/// "KnockDown" for "KnockDown_hard": the name of the quest's term, of that term's parameter, and of its icon.
std::string QuestKind(const std::string& id);

} // namespace quendrix::progression
