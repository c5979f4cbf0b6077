/*
 * Turns match events into quest progress, with one handler for each kind of task. A handler
 * subscribes in RegisterToEvents, filters the event where its rules call for it, and hands an
 * event value to IncrementTaskProgresses. Where tasks of one kind differ in their rules,
 * DecideProgressIncrement weighs that value against a single task, and DecideFail says whether a
 * lost streak fails it.
 */
#include "progression/quests/task_handlers.h"

#include "characters/character_behaviour.h"
#include "engine/core/log.h"
#include "match/contact/collision_resolve_behaviour.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "match/match_statistics.h"
#include "player/player_data.h"

namespace quendrix::progression {

using Character = characters::CharacterBehaviour;

void ScoreGoalTaskHandler::RegisterToEvents() {
    match::MatchController::GoalScored().Subscribe(this, [this](match::GoalReason reason, Character* scorer, auto) {
        // The side that the goal counts for is already celebrating.
        if (scorer != nullptr && !scorer->IsBot() && scorer->Happy()) {
            IncrementTaskProgresses(ScoreGoalTaskEvent{1, reason});
        }
    });
}

// The event must be the kind that RegisterToEvents built, or std::get throws. A task without
// ScoreGoalTask rules counts any goal; with RequireSlideShot, a slide gives 1 and any other reason
// 0.
std::uint32_t ScoreGoalTaskHandler::DecideProgressIncrement(const TaskEvent& event,
                                                            const player::TaskProgress& task) const {
    const auto& goal = std::get<ScoreGoalTaskEvent>(event);
    const auto* rules = dynamic_cast<const player::ScoreGoalTask*>(task.Task.get());
    return rules != nullptr && rules->RequireSlideShot && goal.Reason != match::GoalReason::Slide ? 0 : goal.GoalCount;
}

void KnockDownTaskHandler::RegisterToEvents() {
    // Standing and sliding tackles count alike, so the flag is ignored.
    match::CollisionResolveBehaviour::SuccessfulTackle().Subscribe(this, [this](Character& tackler, bool /*sliding*/) {
        if (!tackler.IsBot() && !tackler.Happy() && !tackler.Sad()) {
            IncrementTaskProgresses(BasicTaskEvent());
        }
    });
}

void PlayMatchTaskHandler::RegisterToEvents() {
    engine::Log::Warning("Play Match Task handler registered to match finish!");
    match::GameController& game = *match::GameController::Instance();
    game.MatchFinished().Subscribe(this, [this](const match::MatchStatistics& statistics) {
        engine::Log::Warning("Match finish event caught!");
        // The streak travels with the result, so that one win can move a plain win task by 1 and a
        // streak task by another amount.
        IncrementTaskProgresses(
            PlayMatchEvent{statistics.MatchResult == match::MatchResultType::Win,
                           static_cast<std::uint32_t>(player::PlayerData::Instance().QuestWinStreak())});
    });
    game.StreakLost().Subscribe(this, [this] { CheckFails(GameOverResultEvent{true}); });
}

std::uint32_t PlayMatchTaskHandler::DecideProgressIncrement(const TaskEvent& event,
                                                            const player::TaskProgress& task) const {
    const auto& played = std::get<PlayMatchEvent>(event);
    const auto* rules = dynamic_cast<const player::PlayMatchTask*>(task.Task.get());
    if (rules == nullptr || !rules->RequireWin) {
        return 1;
    }
    if (!played.Win) {
        return 0;
    }
    // A streak task catches up with the streak: streak 3 at progress 2 gives 1, while streak 1 at
    // progress 3 gives 1 - min(1, 3) = 0. Without the min, the unsigned subtraction would wrap to
    // a huge increment.
    return rules->RequireStreak ? played.Streak - std::min(played.Streak, task.Progress()) : 1;
}

bool PlayMatchTaskHandler::DecideFail(const TaskEvent& event, const player::TaskProgress& task) const {
    const auto* rules = dynamic_cast<const player::PlayMatchTask*>(task.Task.get());
    // A quest that was completed before a restart is tracked again, and must not lose its reward.
    return std::get<GameOverResultEvent>(event).StreakLost && rules != nullptr && rules->RequireStreak &&
           !task.IsCompleted();
}

void StealBallTaskHandler::RegisterToEvents() {
    match::CollisionResolveBehaviour::BallTransferred().Subscribe(this, [this](Character* from, Character* to, auto&) {
        // The null tests come first because Side() is read from both ends. A pass within one side
        // is no steal.
        if (from != nullptr && to != nullptr && !to->IsBot() && from->Side() != to->Side()) {
            IncrementTaskProgresses(BasicTaskEvent());
        }
    });
}

void CollectCoinTaskHandler::RegisterToEvents() {
    match::GameController::Instance()->CoinAdded().Subscribe(this, [this](float amount) {
        // Each credit is truncated by itself: 2.7 counts as 2, and two credits of 0.5 count as 0,
        // not 1.
        IncrementTaskProgresses(BasicTaskEvent{static_cast<std::uint32_t>(engine::TruncateToInt(amount))});
    });
}

} // namespace quendrix::progression
