#pragma once

#include "progression/quests/base_task_handler.h"

namespace quendrix::progression {

/// Counts the human's goals, but not own goals.
class ScoreGoalTaskHandler final : public BaseTaskHandler {
public:
    ScoreGoalTaskHandler() : BaseTaskHandler(player::TaskType::ScoreGoal) {}

private:
    void RegisterToEvents() override;
    std::uint32_t DecideProgressIncrement(const TaskEvent& event, const player::TaskProgress& task) const override;
};

/// Counts the human's tackles outside celebrations.
class KnockDownTaskHandler final : public BaseTaskHandler {
public:
    KnockDownTaskHandler() : BaseTaskHandler(player::TaskType::KnockDown) {}

private:
    void RegisterToEvents() override;
};

/// Counts matches, wins, or wins in a row.
class PlayMatchTaskHandler final : public BaseTaskHandler {
public:
    PlayMatchTaskHandler() : BaseTaskHandler(player::TaskType::PlayMatch) {}

private:
    void RegisterToEvents() override;
    std::uint32_t DecideProgressIncrement(const TaskEvent& event, const player::TaskProgress& task) const override;
    bool DecideFail(const TaskEvent& event, const player::TaskProgress& task) const override;
};

/// Counts the balls that the human takes from an opponent.
class StealBallTaskHandler final : public BaseTaskHandler {
public:
    StealBallTaskHandler() : BaseTaskHandler(player::TaskType::StealBall) {}

private:
    void RegisterToEvents() override;
};

/// Counts every coin that is credited, whatever for.
class CollectCoinTaskHandler final : public BaseTaskHandler {
public:
    CollectCoinTaskHandler() : BaseTaskHandler(player::TaskType::CollectCoin) {}

private:
    void RegisterToEvents() override;
};

} // namespace quendrix::progression
