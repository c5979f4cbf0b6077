/*
 * Holds the active tasks of one type and passes game events to them. A derived handler turns the
 * game's signals into task events and decides how far each event moves or fails a task; this class
 * applies the decision and raises the events that tell the owner.
 */
#include "progression/quests/base_task_handler.h"

namespace quendrix::progression {

bool BaseTaskHandler::AddTask(const TaskProgressPtr& task) {
    if (task->Task->Type != _allowedTaskType) {
        return false;
    }
    _activeTaskProgresses.push_back(task);
    return true;
}

bool BaseTaskHandler::RemoveTask(const TaskProgressPtr& task) {
    const auto found = std::ranges::find(_activeTaskProgresses, task);
    if (found == _activeTaskProgresses.end()) {
        return false;
    }
    _activeTaskProgresses.erase(found);
    return true;
}

void BaseTaskHandler::IncrementTaskProgresses(const TaskEvent& event) {
    // A copy: a listener may take tasks away.
    const std::vector tasks(_activeTaskProgresses.rbegin(), _activeTaskProgresses.rend());
    for (const TaskProgressPtr& task : tasks) {
        // An increment of 0 leaves the task alone and raises no progress event.
        if (const std::uint32_t increment = DecideProgressIncrement(event, *task); increment != 0) {
            const std::uint32_t previous = task->Progress();
            task->IncrementProgress(increment);
            _taskProgessMade.Raise(*task, previous);
        }
    }
    // The current list is asked, not the copy, and only after all progress events, so listeners
    // can remove finished tasks here.
    if (!_activeTaskProgresses.empty()) {
        _tasksProcessed.Raise();
    }
}

void BaseTaskHandler::CheckFails(const TaskEvent& event) const {
    for (const TaskProgressPtr& task : std::vector(_activeTaskProgresses.rbegin(), _activeTaskProgresses.rend())) {
        if (DecideFail(event, *task)) {
            task->SetProgress(0);
        }
    }
}

std::uint32_t BaseTaskHandler::DecideProgressIncrement(const TaskEvent& event,
                                                       const player::TaskProgress& /*task*/) const {
    // Fits basic events only: for another kind std::get throws, so a handler that sends one must
    // override this.
    return std::get<BasicTaskEvent>(event).ProgressIncrement;
}

} // namespace quendrix::progression
