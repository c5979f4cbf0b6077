#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "foundation/time/json_date_time.h"
#include "player/records/tasks.h"

namespace quendrix::player {

/// How far a task has come. The "decimal" figures are fractions of the target, for fill bars.
class TaskProgress {
public:
    virtual ~TaskProgress() = default;

    std::uint32_t Progress() const { return _progress; }
    std::uint32_t DisplayProgress() const { return _progress; }
    std::uint32_t DisplayTarget() const { return Task->TargetValue; }
    bool IsCompleted() const { return _progress >= Task->TargetValue; }

    void SetProgress(std::uint32_t progress);
    void IncrementProgress(std::uint32_t amount);
    void CompletedProgress() { SetProgress(Task->TargetValue); }
    /// Raised after each of the three above, with the progress before it.
    engine::Event<TaskProgress&, std::uint32_t>& ProgressMade() { return _progressMade; }

    float GetProgressInPercent() const { return GetProgressPercentageInDecimal() * 100; }
    float GetProgressPercentageInDecimal(std::uint32_t progress) const;
    float GetProgressPercentageInDecimal() const { return GetProgressPercentageInDecimal(_progress); }
    /// The next mark that is worth showing: every step of a small target, every fifth of a medium one, every tenth
    /// part of a large one.
    float GetNextDecimalToShowProgress(std::uint32_t previousProgress) const;
    float GetNextDecimalToShowProgress() const { return NextMark(_progress); }

    std::shared_ptr<TaskBase> Task;

protected:
    TaskProgress() = default;
    TaskProgress(std::shared_ptr<TaskBase> task, std::uint32_t progress) : Task(std::move(task)), _progress(progress) {}

    void DescribeJson(engine::JsonMembers& members);

private:
    float NextMark(std::uint32_t progress) const;

    std::uint32_t _progress = 0;
    engine::Event<TaskProgress&, std::uint32_t> _progressMade;
};

/// One quest. It expires with its set, not by its own date.
class QuestProgress final : public TaskProgress {
public:
    QuestProgress() = default;
    QuestProgress(std::shared_ptr<TaskBase> task, std::string id, std::uint32_t reward, std::uint32_t progress = 0);
    QuestProgress(std::shared_ptr<TaskBase> task, std::string id, std::uint32_t reward, std::uint32_t progress,
                  engine::DateTime expires, bool isClaimed);

    std::string ToString() const;
    void DescribeJson(engine::JsonMembers& members);

    /// The quest's term, and the key of its icon.
    std::string Id;
    engine::DateTime ExpiresOn;
    bool IsClaimed = false;
    std::uint32_t Reward = 0;
};

/// The day's set of quests.
struct DailyQuest {
    int CompletedQuestCount() const;
    int UnclaimedRewardCount() const;
    bool IsExpired() const;
    /// True for an empty set too.
    bool IsCompleted() const { return CompletedQuestCount() == std::ssize(Quests); }
    /// False for an index outside the set.
    bool ReplaceQuest(int index, std::shared_ptr<QuestProgress> quest);

    /// Null for a text that is empty or unreadable, or that holds a quest that could never be shown or counted.
    static std::shared_ptr<DailyQuest> FromText(std::string_view text);
    void DescribeJson(engine::JsonMembers& members);

    std::vector<std::shared_ptr<QuestProgress>> Quests;
    foundation::JsonDateTime ExpiresOn;
    bool IsClaimed = false;
};

} // namespace quendrix::player
