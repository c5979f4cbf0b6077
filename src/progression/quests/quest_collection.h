#pragma once

#include <string>
#include <vector>

#include "player/records/tasks.h"

namespace quendrix::engine {
class Fields;
}

namespace quendrix::progression {

/// What a quest is drawn from.
struct BaseQuestInfo {
    void Describe(engine::Fields& fields);
    /// Goal and match tasks do not carry the difficulty: only the reward depends on it.
    std::shared_ptr<player::TaskBase> CreateTaskBase() const;

    player::TaskType TaskType = player::TaskType::ScoreGoal;
    /// Becomes the quest's id. What stands before the first underscore names its term.
    std::string DescriptionKey;
    /// For coins, in multiples of what a win pays.
    std::uint32_t TargetValue = 0;
    std::uint8_t TaskCategory = 0;
    player::QuestDifficulty Difficulty = player::QuestDifficulty::Easy;
    std::uint32_t Progress = 0;

    /// For goals.
    bool RequireSlideShot = false;
    /// For matches.
    bool RequireWin = false;
    bool RequireStreak = false;
};

struct QuestCollection {
    void Describe(engine::Fields& fields);
    /// Null for a value that is no difficulty.
    const std::vector<BaseQuestInfo>* GetCollection(player::QuestDifficulty difficulty) const;

    std::vector<BaseQuestInfo> Easy;
    std::vector<BaseQuestInfo> Medium;
    std::vector<BaseQuestInfo> Hard;
};

} // namespace quendrix::progression
