/*
 * Tracks progress on quests, works out the marks for their fill bars, and turns the daily set to
 * and from JSON. Changes made through the progress methods all end in SetProgress, which tells the
 * listeners. FromText is the gate for stored sets: it refuses quests that the counts and fractions
 * could not work with, so the other methods do not test for them again.
 */
#include "player/records/daily_quest.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/type_name.h"
#include "foundation/time/time_utility.h"

namespace quendrix::player {

void TaskProgress::SetProgress(std::uint32_t progress) {
    // The exchange stores the new value before the event goes out, so a listener reads the new
    // progress from the object and gets the old one as the argument. Setting an equal value raises
    // the event too.
    _progressMade.Raise(*this, std::exchange(_progress, progress));
}

void TaskProgress::IncrementProgress(std::uint32_t amount) {
    // Adds no more than the room left: 3 below the maximum, an amount of 10 adds 3 instead of
    // wrapping round to a small number.
    SetProgress(_progress + std::min(amount, std::numeric_limits<std::uint32_t>::max() - _progress));
}

float TaskProgress::GetProgressPercentageInDecimal(std::uint32_t progress) const {
    // Not capped: 15 of 10 gives 1.5. The target must not be 0.
    return static_cast<float>(progress) / static_cast<float>(Task->TargetValue);
}

float TaskProgress::GetNextDecimalToShowProgress(std::uint32_t previousProgress) const {
    // From 0 this stays at 0, while the overload without arguments goes straight to NextMark: at 0
    // of 50 that one gives 0.1.
    return previousProgress == 0 ? 0 : NextMark(previousProgress);
}

float TaskProgress::NextMark(std::uint32_t progress) const {
    const float fraction = GetProgressPercentageInDecimal(progress);
    if (Task->TargetValue < 10) {
        return fraction;
    }
    if (Task->TargetValue < 100) {
        // The integer division drops to the last multiple of five. For 12 of 50 the next is 15, so
        // 0.3; at exactly 15 it is already 20, so 0.4.
        return GetProgressPercentageInDecimal((progress / 5 + 1) * 5);
    }
    // For 50 of 200 the fraction 0.25 lies in the third tenth, and the mark is its end, 0.3.
    return (std::floor(fraction / 0.1F) + 1) * 0.1F;
}

void TaskProgress::DescribeJson(engine::JsonMembers& members) {
    members.Add("Task", Task);
    // Reading fills the field directly, so loading a set raises no ProgressMade.
    members.Add("Progress", _progress);
    if (!members.IsReading()) {
        members.AddWriteOnly("DisplayProgress", DisplayProgress());
        members.AddWriteOnly("DisplayTarget", DisplayTarget());
    }
}

QuestProgress::QuestProgress(std::shared_ptr<TaskBase> task, std::string id, std::uint32_t reward,
                             std::uint32_t progress)
    : QuestProgress(std::move(task), std::move(id), reward, progress, foundation::DateTimeExtensions::Max(), false) {}

QuestProgress::QuestProgress(std::shared_ptr<TaskBase> task, std::string id, std::uint32_t reward,
                             std::uint32_t progress, engine::DateTime expires, bool isClaimed)
    : TaskProgress(std::move(task), progress),
      Id(std::move(id)),
      ExpiresOn(expires),
      IsClaimed(isClaimed),
      Reward(reward) {}

std::string QuestProgress::ToString() const {
    // Needs a Task; a default-built quest has none.
    const TaskBase& task = *Task;
    return fmt::format("{}({}) Reward: {}, {}", engine::EnumName(task.Type), task.TargetValue, Reward,
                       engine::TypeName(typeid(task)));
}

void QuestProgress::DescribeJson(engine::JsonMembers& members) {
    members.Add("Id", Id);
    members.Add("ExpiresOn", ExpiresOn);
    members.Add("IsClaimed", IsClaimed);
    members.Add("Reward", Reward);
    TaskProgress::DescribeJson(members);
}

int DailyQuest::CompletedQuestCount() const {
    // Entries are dereferenced without a null test.
    return static_cast<int>(std::ranges::count_if(Quests, &QuestProgress::IsCompleted));
}

int DailyQuest::UnclaimedRewardCount() const {
    return static_cast<int>(
        std::ranges::count_if(Quests, [](const auto& quest) { return quest->IsCompleted() && !quest->IsClaimed; }));
}

bool DailyQuest::IsExpired() const {
    return ExpiresOn.ToDateTime() < engine::DateTime::UtcNow();
}

bool DailyQuest::ReplaceQuest(int index, std::shared_ptr<QuestProgress> quest) {
    if (index < 0 || index >= std::ssize(Quests)) {
        return false;
    }
    // Stores the pointer unchecked, so the caller must pass a real quest with a Task.
    Quests[index] = std::move(quest);
    return true;
}

std::shared_ptr<DailyQuest> DailyQuest::FromText(std::string_view text) {
    // The target is a divisor, and with 0 a quest would be complete from the start. One unusable
    // quest refuses the whole set.
    const auto isUsable = [](const auto& quest) { return quest && quest->Task && quest->Task->TargetValue > 0; };
    try {
        auto set = std::make_shared<DailyQuest>(engine::Deserialize<DailyQuest>(text));
        set->ExpiresOn.ToDateTime(); // Refuses a date outside the calendar here, not at its first use.
        return std::ranges::all_of(set->Quests, isUsable) ? set : nullptr;
    } catch (const engine::JsonError&) {
        return nullptr;
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

void DailyQuest::DescribeJson(engine::JsonMembers& members) {
    members.Add("Quests", Quests);
    members.Add("ExpiresOn", ExpiresOn);
    members.Add("IsClaimed", IsClaimed);
    // The counts are derived from the quests, so they are written but never read back.
    if (!members.IsReading()) {
        members.AddWriteOnly("CompletedQuestCount", CompletedQuestCount());
        members.AddWriteOnly("UnclaimedRewardCount", UnclaimedRewardCount());
    }
}

} // namespace quendrix::player
