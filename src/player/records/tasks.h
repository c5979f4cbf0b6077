#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/json/serializer.h"

namespace quendrix::player {

enum class TaskType : std::uint8_t { ScoreGoal, KnockDown, PlayMatch, StealBall, CollectCoin };
enum class QuestDifficulty { Easy, Medium, Hard };

/// What a quest asks for.
struct TaskBase {
    TaskBase() = default;
    TaskBase(TaskType type, std::uint32_t target, std::uint8_t category, QuestDifficulty difficulty = {})
        : Type(type), TargetValue(target), TaskCategory(category), Difficulty(difficulty) {}
    virtual ~TaskBase() = default;

    /// Called once, when the quest is drawn.
    virtual void ApplySideEffects() {}
    virtual void DescribeJson(engine::JsonMembers& members);

    TaskType Type = TaskType::ScoreGoal;
    std::uint32_t TargetValue = 0;
    /// The quests of one set have different categories.
    std::uint8_t TaskCategory = 0;
    QuestDifficulty Difficulty = QuestDifficulty::Easy;
};

/// Counts knock-downs, steals or coins.
struct GenericTask final : TaskBase {
    using TaskBase::TaskBase;
};

struct PlayMatchTask final : TaskBase {
    PlayMatchTask() = default;
    PlayMatchTask(std::uint32_t target, std::uint8_t category, bool requireWin, bool requireStreak)
        : TaskBase(TaskType::PlayMatch, target, category), RequireWin(requireWin), RequireStreak(requireStreak) {}

    /// A streak counts from the moment its quest is drawn.
    void ApplySideEffects() override;
    void DescribeJson(engine::JsonMembers& members) override;

    bool RequireWin = false;
    bool RequireStreak = false;
};

struct ScoreGoalTask final : TaskBase {
    ScoreGoalTask() = default;
    ScoreGoalTask(std::uint32_t target, std::uint8_t category, bool requireSlideShot)
        : TaskBase(TaskType::ScoreGoal, target, category), RequireSlideShot(requireSlideShot) {}

    void DescribeJson(engine::JsonMembers& members) override;

    bool RequireSlideShot = false;
};

} // namespace quendrix::player

/// A task of a derived class carries "$type". Reading accepts only the three classes above, and never gives null.
template <>
struct quendrix::engine::JsonConverter<std::shared_ptr<quendrix::player::TaskBase>> {
    static Json Write(const std::shared_ptr<player::TaskBase>& task, JsonStyle style);
    static void Read(const Json& json, std::shared_ptr<player::TaskBase>& task, JsonStyle style);
};
