#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "progression/quests/base_task_handler.h"

namespace quendrix::progression {

struct BaseQuestInfo;

class TaskUtilities {
public:
    using Handlers = std::map<player::TaskType, std::unique_ptr<BaseTaskHandler>>;

    /// One of each type, already listening.
    static Handlers CreateTaskHandlers();
    /// Scales the reward, and a target in coins, by what a win pays at the player's level.
    static std::shared_ptr<player::QuestProgress> CreateQuestProgress(const BaseQuestInfo& info);

    static std::vector<std::string_view> TaskTypeNames();
    /// A nameless quest of any type with a target of 5, for trying things out.
    static std::shared_ptr<player::QuestProgress> CreateRandomTestQuest();
};

} // namespace quendrix::progression
