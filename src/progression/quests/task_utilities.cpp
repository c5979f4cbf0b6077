/*
 * Builds what daily quests run on: the listening task handlers, and quest progress made from a
 * quest's info. Coin figures are worked out once, at creation, from what a win pays at the
 * player's level at that moment. The handler list and kTaskTypes are written out separately, so a
 * new task type has to be added to both.
 */
#include "progression/quests/task_utilities.h"

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "match/game_controller.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/quests/quest_collection.h"
#include "progression/quests/task_handlers.h"

namespace quendrix::progression {
namespace {

using player::TaskType;

constexpr std::array kTaskTypes{TaskType::ScoreGoal, TaskType::KnockDown, TaskType::PlayMatch, TaskType::StealBall,
                                TaskType::CollectCoin};

template <class... Handler>
TaskUtilities::Handlers MakeHandlers() {
    TaskUtilities::Handlers handlers;
    const auto add = [&handlers](std::unique_ptr<BaseTaskHandler> handler) {
        handler->Initialize();
        const TaskType type = handler->AllowedTaskType();
        // The handlers' subscriptions capture their own address, which stays the same because only
        // the owning pointer moves.
        handlers[type] = std::move(handler);
    };
    (add(std::make_unique<Handler>()), ...);
    return handlers;
}

// Drops the fraction and lifts negatives to 0, so that the conversion to unsigned cannot wrap:
// 12.9 gives 12, and -3 gives 0.
std::uint32_t Whole(double amount) {
    return std::max(engine::TruncateToInt(amount), 0);
}

} // namespace

TaskUtilities::Handlers TaskUtilities::CreateTaskHandlers() {
    return MakeHandlers<ScoreGoalTaskHandler, KnockDownTaskHandler, PlayMatchTaskHandler, StealBallTaskHandler,
                        CollectCoinTaskHandler>();
}

// If a win pays 50, a multiplier of 2 gives a reward of 100, and a coin target of 3 becomes 150.
// Other task types keep their target as a plain count.
std::shared_ptr<player::QuestProgress> TaskUtilities::CreateQuestProgress(const BaseQuestInfo& info) {
    const double winReward = match::GameController::CalculateCoinRewardForWin(player::PlayerData::Instance().Level());
    // The difficulty's number is the index, so the multipliers must be listed in the order of the
    // difficulties.
    const int multiplier = player::GameConfig::Instance().QuestRewardMultipliers.at(static_cast<int>(info.Difficulty));
    const std::shared_ptr<player::TaskBase> task = info.CreateTaskBase();
    if (info.TaskType == TaskType::CollectCoin) {
        // Never 0, which would be complete from the start and would void the stored set.
        task->TargetValue = std::max(Whole(task->TargetValue * winReward), 1U);
    }
    return std::make_shared<player::QuestProgress>(task, info.DescriptionKey, Whole(winReward * multiplier),
                                                   info.Progress);
}

std::vector<std::string_view> TaskUtilities::TaskTypeNames() {
    // Sized up front, because transform writes through begin() and does not grow the vector.
    std::vector<std::string_view> names(kTaskTypes.size());
    std::ranges::transform(kTaskTypes, names.begin(), engine::EnumName<TaskType>);
    return names;
}

// Bypasses CreateQuestProgress, so even a coin quest keeps its target of 5, and the reward is
// drawn at random instead of scaled.
std::shared_ptr<player::QuestProgress> TaskUtilities::CreateRandomTestQuest() {
    const BaseQuestInfo info{.TaskType = engine::Random().Pick(kTaskTypes), .TargetValue = 5, .TaskCategory = 3};
    return std::make_shared<player::QuestProgress>(info.CreateTaskBase(), "", engine::Random().Range(1, 100));
}

} // namespace quendrix::progression
