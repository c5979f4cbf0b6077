/*
 * Reads the quest templates of the three difficulties and builds tasks from them. A template's
 * type decides which extra conditions are read and which task class is created, so the two choices
 * have to be kept in step when a type is added.
 */
#include "progression/quests/quest_collection.h"

#include "engine/assets/fields.h"

namespace quendrix::progression {

using player::QuestDifficulty;

void BaseQuestInfo::Describe(engine::Fields& fields) {
    fields.Required("type", TaskType);
    fields.Required("id", DescriptionKey);
    fields.Required("target", TargetValue);
    // The category defaults to the type, so it must be set after the type is read and before the
    // optional field can replace it. Two goal quests without a category therefore count as the
    // same category and cannot share a daily set.
    TaskCategory = static_cast<std::uint8_t>(TaskType);
    fields.Optional("category", TaskCategory);
    fields.Optional("progress", Progress);
    if (TaskType == player::TaskType::ScoreGoal) {
        fields.Optional("requireSlideShot", RequireSlideShot);
    } else if (TaskType == player::TaskType::PlayMatch) {
        fields.Optional("requireWin", RequireWin);
        fields.Optional("requireStreak", RequireStreak);
    }
}

std::shared_ptr<player::TaskBase> BaseQuestInfo::CreateTaskBase() const {
    switch (TaskType) {
        case player::TaskType::ScoreGoal:
            return std::make_shared<player::ScoreGoalTask>(TargetValue, TaskCategory, RequireSlideShot);
        case player::TaskType::PlayMatch:
            return std::make_shared<player::PlayMatchTask>(TargetValue, TaskCategory, RequireWin, RequireStreak);
        // The generic task is told its type, since its class does not imply one.
        default: return std::make_shared<player::GenericTask>(TaskType, TargetValue, TaskCategory, Difficulty);
    }
}

void QuestCollection::Describe(engine::Fields& fields) {
    const auto read = [&fields](std::string_view name, std::vector<BaseQuestInfo>& quests, QuestDifficulty difficulty) {
        fields.Required(name, quests);
        for (BaseQuestInfo& quest : quests) {
            // The difficulty comes from the list that holds the quest, not from the quest's own
            // fields.
            quest.Difficulty = difficulty;
        }
    };
    read("easy", Easy, QuestDifficulty::Easy);
    read("medium", Medium, QuestDifficulty::Medium);
    read("hard", Hard, QuestDifficulty::Hard);
}

const std::vector<BaseQuestInfo>* QuestCollection::GetCollection(QuestDifficulty difficulty) const {
    switch (difficulty) {
        case QuestDifficulty::Easy: return &Easy;
        case QuestDifficulty::Medium: return &Medium;
        case QuestDifficulty::Hard: return &Hard;
    }
    // Reached by a number cast to a difficulty that has no list; the caller then has no
    // candidates.
    return nullptr;
}

} // namespace quendrix::progression
