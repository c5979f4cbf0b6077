/*
 * Writes quest tasks to JSON and rebuilds them as the right class. Writing goes through the
 * virtual DescribeJson, which puts "$type" first for a derived class. Reading hands that text to
 * MakeTask and then fills the new object from the same JSON. A task without "$type" becomes a
 * plain TaskBase.
 */
#include "player/records/tasks.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "player/player_data.h"

namespace quendrix::player {
namespace {

/// Saved quest sets name their tasks by this text, so it must not follow a renaming.
std::string StoredTypeName(const TaskBase& task) {
    // typeid gives the object's real class here, not TaskBase, because TaskBase has virtual
    // methods.
    return fmt::format("Game.Scripts.Quests.Tasks.{}, Quendrix", engine::TypeName(typeid(task)));
}

std::shared_ptr<TaskBase> MakeTask(const std::string& storedTypeName) {
    // Add a new task class to this list too, or its saved text makes MakeTask throw.
    const std::shared_ptr<TaskBase> allowed[] = {std::make_shared<GenericTask>(), std::make_shared<PlayMatchTask>(),
                                                 std::make_shared<ScoreGoalTask>()};
    for (const auto& task : allowed) {
        if (StoredTypeName(*task) == storedTypeName) {
            return task;
        }
    }
    throw engine::JsonError(fmt::format("'{}' is not a task class", storedTypeName));
}

} // namespace

void TaskBase::DescribeJson(engine::JsonMembers& members) {
    if (typeid(*this) != typeid(TaskBase)) {
        members.AddWriteOnly("$type", StoredTypeName(*this));
    }
    members.Add("Type", Type);
    members.Add("TargetValue", TargetValue);
    members.Add("TaskCategory", TaskCategory);
    members.Add("Difficulty", Difficulty);
}

void PlayMatchTask::ApplySideEffects() {
    // Without RequireStreak the running streak stays as it is.
    if (RequireStreak) {
        PlayerData::Instance().SetQuestWinStreak(0);
    }
}

void PlayMatchTask::DescribeJson(engine::JsonMembers& members) {
    TaskBase::DescribeJson(members);
    members.Add("RequireWin", RequireWin);
    members.Add("RequireStreak", RequireStreak);
}

void ScoreGoalTask::DescribeJson(engine::JsonMembers& members) {
    TaskBase::DescribeJson(members);
    members.Add("RequireSlideShot", RequireSlideShot);
}

} // namespace quendrix::player

namespace quendrix::engine {

using TaskPointer = std::shared_ptr<player::TaskBase>;

Json JsonConverter<TaskPointer>::Write(const TaskPointer& task, JsonStyle style) {
    return task ? ToJson(*task, style) : Json();
}

void JsonConverter<TaskPointer>::Read(const Json& json, TaskPointer& task, JsonStyle style) {
    const Json* typeName = json.Find("$type");
    // The object must exist before ReadJson fills it. If that throws, the caller's old task has
    // already been replaced.
    task = typeName != nullptr ? player::MakeTask(typeName->AsString()) : std::make_shared<player::TaskBase>();
    ReadJson(json, *task, style);
}

} // namespace quendrix::engine
