/*
 * Sends the season, ranking and score requests as keyed coroutines and applies their replies. A
 * board is marked Pending or WaitingIdRefresh before its request starts, and the reply moves it to
 * a settled state, which releases the callbacks waiting on it. Replies look boards up again by id,
 * since a season change can give a board a new one. A season refresh ends the other two kinds of
 * request, and boards that get no new season are retried after a delay.
 */
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/zan_gm.h"
#include "leaderboards/kiv_leaderboard_controller.h"
#include "leaderboards/wire/mappers.h"
#include "match/game_controller.h"
#include "player/config/game_config.h"

// The three requests, and what their replies do to the boards.

namespace quendrix::leaderboards {
namespace {

using foundation::CoroutineController;
using enum LeaderboardState;

// Applies only when no ids are stored; existing boards use the delay from the game config.
constexpr float kEnrolmentRetrySeconds = 30;

// Null means either that the whole request failed or that the reply has no record for this id. The
// pointer leads into the reply, so it must not be kept longer than that.
template <class Record>
const Record* RankingOf(const KivGmLeaderboard::Reply<Record>& rankings, int id) {
    if (!rankings) {
        return nullptr;
    }
    const auto found = std::ranges::find(*rankings, id, &RankingDTO::leaderboardId);
    return found != rankings->end() ? &*found : nullptr;
}

} // namespace

void KivLeaderboardController::RefreshLeaderboards() {
    const BoardIds ids = LeagueIds();
    std::string key = "KivLeaderboardController_RefreshLeaderboards_";
    for (const int id : ids) {
        // A board already waiting is not marked again, so the key names just the newly expired
        // ones. If 7 is waiting when 9 expires, the second key ends in "9_" and both refreshes can
        // run; calls that find nothing expired share the bare key.
        if (const BoardPtr board = GetLeaderboardById(id); board->State() == Expired) {
            board->SetState(WaitingIdRefresh);
            key += std::to_string(id) + "_";
        }
    }
    if (!CoroutineController::IsCoroutineRunning(key)) {
        const auto onReply = [this, ids](const Reply<LeaderboardDTO>& reply) { OnRefreshLeaderboards(reply, ids); };
        CoroutineController::StartCoroutine(KivGmLeaderboard::RefreshLeaderboardData(engine::Bind(this, onReply), ids),
                                            key);
    }
}

void KivLeaderboardController::OnRefreshLeaderboards(const Reply<LeaderboardDTO>& records, const BoardIds& ids) {
    // An empty reply is treated as a failure: the boards go back to Expired and get a retry.
    if (!records || records->empty()) {
        for (const int id : ids) {
            GiveUpWaiting(*GetLeaderboardById(id));
        }
        if (ids.empty()) {
            CoroutineController::DoAfterGivenTime(kEnrolmentRetrySeconds,
                                                  engine::Bind(this, &KivLeaderboardController::RefreshLeaderboards));
        }
        return;
    }
    // The first boards take the longer way, which also raises Initialized and schedules their
    // first rankings.
    if (_leaderboards.empty()) {
        SetLeaderboardCollection(*records);
    } else {
        TakeDescriptions(*records);
    }
    // TakeDescriptions has moved each board that got a record out of WaitingIdRefresh, so those
    // still in it were left out of the reply. GiveUpWaiting ignores the others.
    for (const BoardPtr& omitted : _leaderboards) {
        GiveUpWaiting(*omitted);
    }
    LeaderboardsRefreshed().Raise();
    StopRequests();
}

void KivLeaderboardController::GiveUpWaiting(Leaderboard& board) {
    if (board.State() == WaitingIdRefresh) {
        // This runs the waiting callbacks, among them the one from RetryLater, which may schedule
        // the retry itself. The call below then finds it running and adds no second one.
        board.SetState(Expired);
        OnLeaderboardInitiallyExpired(board.LeaderboardId());
    }
}

void KivLeaderboardController::StopRequests() {
    // They name the boards by ids that may be no longer theirs.
    CoroutineController::StopCoroutine(UpdateRankingsRoutineKey);
    CoroutineController::StopCoroutine(IncreaseScoreRoutineKey);
    // The stopped requests will not answer, so their boards are settled here; left Pending, they
    // would hold their callbacks and be skipped by UpdateRankingList.
    for (const BoardPtr& board : _leaderboards) {
        if (board->State() == Pending) {
            board->SetState(NotUpdated);
        }
    }
}

void KivLeaderboardController::OnLeaderboardInitiallyExpired(int id) {
    if (!CoroutineController::IsCoroutineRunning(Leaderboard::RetryKey(id))) {
        RetryLater(id);
    }
}

// Refreshes after the delay, then waits for the outcome. The chain goes on while the board comes
// back Expired and ends with any other state; a new delay under the same key replaces the old one.
void KivLeaderboardController::RetryLater(int id) {
    const auto retry = [this, id] {
        RefreshLeaderboards();
        GetRankingListInternal(id, engine::Bind(this, [this, id](LeaderboardState state) {
                                   if (state == Expired) {
                                       RetryLater(id);
                                   }
                               }));
    };
    CoroutineController::DoAfterGivenTime(player::GameConfig::Instance().RefreshExpiredLeaderboardInternal,
                                          engine::Bind(this, retry), Leaderboard::RetryKey(id),
                                          /*overrideIfExists=*/true);
}

void KivLeaderboardController::UpdateRankingList(const BoardIds& ids) {
    // One ranking request runs at a time. Boards asked for meanwhile become NotUpdated and not
    // Pending, because no reply would cover them; that also answers their callbacks.
    const bool refused = CoroutineController::IsCoroutineRunning(UpdateRankingsRoutineKey);
    BoardIds asked;
    for (const int id : ids) {
        const BoardPtr board = GetLeaderboardById(id);
        // UpdatedWithNoChange is not skipped: such a board can be shown, but its ranking did not
        // come with the last reply.
        if (!board->HasEnded() && board->State() != Updated && board->State() != Pending) {
            board->SetState(refused ? NotUpdated : Pending);
            asked.push_back(id);
        }
    }
    if (!refused && !asked.empty()) {
        const auto onReply = [this, asked](const Reply<RankingDTO>& reply) { OnUpdateRankingList(reply, asked); };
        CoroutineController::StartCoroutine(KivGmLeaderboard::GetRankingList(engine::Bind(this, onReply), asked),
                                            UpdateRankingsRoutineKey);
    }
}

void KivLeaderboardController::OnUpdateRankingList(const Reply<RankingDTO>& rankings, const BoardIds& ids) const {
    for (const int id : ids) {
        const BoardPtr board = GetLeaderboardById(id);
        if (const RankingDTO* record = RankingOf(rankings, id)) {
            auto ranking = Mapped<LeaderboardRankingData>(*record);
            // Copied over first, since UpdateRanking replaces the old ranking whole.
            ranking.PreviousRank = board->PlayerPreviousRank();
            board->UpdateRanking(std::move(ranking));
        } else {
            board->SetState(NotUpdated);
        }
    }
}

void KivLeaderboardController::IncreaseScore(int delta, BoardIds ids) {
    // Zero is dropped here, so callers may pass a computed delta unchecked. Negative deltas are
    // sent.
    if (delta != 0) {
        _waitingIncreases.push_back({delta, std::move(ids)});
        SendNextIncrease();
    }
}

void KivLeaderboardController::SendNextIncrease() {
    if (_waitingIncreases.empty() || CoroutineController::IsCoroutineRunning(IncreaseScoreRoutineKey)) {
        return;
    }
    // Taken off the queue before sending, so a failed increase is not sent again.
    const Increase increase = std::move(_waitingIncreases.front());
    _waitingIncreases.pop_front();

    BoardIds asked;
    for (const int id : increase.ids) {
        // Ids are checked when sent, not when queued. One whose season has since been replaced
        // finds the placeholder, which counts as ended, and is left out; with none left the
        // increase is dropped.
        if (const BoardPtr board = GetLeaderboardById(id); !board->HasEnded()) {
            board->SetState(Pending);
            asked.push_back(id);
        }
    }
    if (asked.empty()) {
        return;
    }
    const auto onReply = [this, increase, asked](const Reply<IncreaseScoreRankingDTO>& reply) {
        // A failed reply adds no points. After a successful one the local sum comes first, so a
        // ranking from the server overwrites it and boards without one still show the new score.
        for (const int id : reply ? increase.ids : BoardIds()) {
            IncreaseScoreLocal(*GetLeaderboardById(id), increase.delta, gm_client::ZanGm::PlayerId());
        }
        OnIncreaseScore(reply, asked);
    };
    // There are boards only once the server has answered, and by then there is a client.
    KivGmLeaderboard& client = *match::GameController::Instance()->Leaderboard();
    CoroutineController::StartCoroutine(client.IncreaseScore(engine::Bind(this, onReply), increase.delta, asked),
                                        IncreaseScoreRoutineKey);
}

void KivLeaderboardController::OnIncreaseScore(const Reply<IncreaseScoreRankingDTO>& rankings,
                                               const BoardIds& ids) const {
    for (const int id : ids) {
        const BoardPtr board = GetLeaderboardById(id);
        if (const IncreaseScoreRankingDTO* record = RankingOf(rankings, id)) {
            board->UpdateRanking(Mapped<LeaderboardRankingData>(*record));
        } else {
            // Still counts as ready, so the old ranking, with any local points, stays on show.
            board->SetState(UpdatedWithNoChange);
            if (!rankings || rankings->empty()) {
                // Starts the timer that later makes the board NotUpdated, as UpdateRanking does
                // for a board with a record.
                board->RefreshStateInfo();
            }
        }
    }
}

void KivLeaderboardController::IncreaseScoreLocal(Leaderboard& board, int delta, std::int64_t playerId) {
    const int index = board.GetPlayerIndexById(playerId);
    if (index < 0) {
        return;
    }
    std::vector<player::PlayerProfile>& players = board.RankingData->Players;
    // Rounded as the rows will show it.
    const auto sum = static_cast<float>(std::int64_t{players[index].Score} + delta);
    // The sum is signed 64-bit, so 30 with a delta of -50 gives -20 and is clamped to 0 where
    // unsigned arithmetic would wrap. As a float, 16777216 + 1 stays 16777216. The clamp works in
    // double, which holds UINT32_MAX exactly.
    players[index].Score = static_cast<std::uint32_t>(std::clamp<double>(sum, 0, UINT32_MAX));
    // The changed score can move the player, so index is no longer valid after this.
    LeaderboardSort::Sort(players);
}

} // namespace quendrix::leaderboards
