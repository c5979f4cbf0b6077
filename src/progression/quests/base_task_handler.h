#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "match/match_types.h"
#include "player/records/daily_quest.h"

namespace quendrix::progression {

struct BasicTaskEvent {
    std::uint32_t ProgressIncrement = 1;
};

struct PlayMatchEvent {
    bool Win;
    std::uint32_t Streak;
};

struct ScoreGoalTaskEvent {
    std::uint32_t GoalCount;
    match::GoalReason Reason;
};

struct GameOverResultEvent {
    bool StreakLost;
};

/// Something that happened, as far as tasks care.
using TaskEvent = std::variant<BasicTaskEvent, PlayMatchEvent, ScoreGoalTaskEvent, GameOverResultEvent>;

/// Listens to the game for one type of task, and advances the tasks that it was given. It stops with its destruction.
class BaseTaskHandler : public engine::Tracked {
public:
    using TaskProgressPtr = std::shared_ptr<player::TaskProgress>;

    player::TaskType AllowedTaskType() const { return _allowedTaskType; }
    void Initialize() { RegisterToEvents(); }

    /// False for a task of another type; removing also for one that it does not have.
    bool AddTask(const TaskProgressPtr& task);
    bool RemoveTask(const TaskProgressPtr& task);

    void IncrementTaskProgresses(const TaskEvent& event);
    /// Sets the tasks that the event fails back to nothing. The handler's own events stay silent.
    void CheckFails(const TaskEvent& event) const;

    /// With the progress before.
    engine::Event<player::TaskProgress&, std::uint32_t>& TaskProgessMade() { return _taskProgessMade; }
    /// Follows every event that it had tasks for, whether or not they moved.
    engine::Event<>& TasksProcessed() { return _tasksProcessed; }

protected:
    explicit BaseTaskHandler(player::TaskType allowedTaskType) : _allowedTaskType(allowedTaskType) {}

private:
    virtual void RegisterToEvents() = 0;
    virtual std::uint32_t DecideProgressIncrement(const TaskEvent& event, const player::TaskProgress& task) const;
    virtual bool DecideFail(const TaskEvent& /*event*/, const player::TaskProgress& /*task*/) const { return false; }

    player::TaskType _allowedTaskType;
    std::vector<TaskProgressPtr> _activeTaskProgresses;
    engine::Event<player::TaskProgress&, std::uint32_t> _taskProgessMade;
    engine::Event<> _tasksProcessed;
};

} // namespace quendrix::progression
