/*
 * Keeps one board object per mode, feeds it season records, counts its season down and builds the
 * rows that screens show. Records enter through SetLeaderboardCollection or TakeDescriptions, and
 * rankings follow from requests whose replies change a board's state. Screens wait on that state:
 * GetRankingLists starts a request, then collects an answer from each board before it builds the
 * parameters. OnUpdate drives both the expiry of seasons and the queue of score increases.
 */
#include "leaderboards/kiv_leaderboard_controller.h"

#include "engine/core/state.h"
#include "engine/core/time.h"
#include "foundation/run_once.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/zan_gm.h"
#include "leaderboards/wire/mappers.h"
#include "player/kiv_player_data.h"

// The boards, and what screens are given of them. The requests are in kiv_leaderboard_controller_requests.cpp.

namespace quendrix::leaderboards {
namespace {

using player::KivPlayerData;
using player::PlayerProfile;
using BoardPtr = KivLeaderboardController::BoardPtr;

// The events live in engine state and not in a controller, so the static accessors work before any
// controller exists.
struct Statics {
    engine::Event<> initialized;
    engine::Event<Leaderboard&> leaderboardExpired;
    engine::Event<> leaderboardsRefreshed;
};

} // namespace

engine::Event<>& KivLeaderboardController::Initialized() {
    return engine::State<Statics>().initialized;
}

engine::Event<Leaderboard&>& KivLeaderboardController::LeaderboardExpired() {
    return engine::State<Statics>().leaderboardExpired;
}

engine::Event<>& KivLeaderboardController::LeaderboardsRefreshed() {
    return engine::State<Statics>().leaderboardsRefreshed;
}

// Gives a copy, so a caller's list stays whole when TakeDescriptions clears the stored one.
BoardIds KivLeaderboardController::LeagueIds() {
    BoardIds ids(KivPlayerData::LeagueIds().Count());
    KivPlayerData::LeagueIds().CopyTo(ids, 0);
    return ids;
}

void KivLeaderboardController::OnCreate() {
    PopulateMappers();
}

void KivLeaderboardController::DoAfterInitialized(std::function<void()> action) const {
    foundation::RunOnceWhenReady(_isInitialized, Initialized(), std::move(action));
}

void KivLeaderboardController::SetLeaderboardCollection(const std::vector<LeaderboardDTO>& records) {
    InitializeLeaderboards(records);
    // Set before the event, so a listener that asks IsInitialized gets true; the boards are filled
    // by then too.
    _isInitialized = true;
    Initialized().Raise();
}

void KivLeaderboardController::InitializeLeaderboards(const std::vector<LeaderboardDTO>& records) {
    TakeDescriptions(records);
    // The first rankings are asked for later, not at once: OnRefreshLeaderboards calls
    // StopRequests after this, which would stop the request and mark its boards NotUpdated. The
    // ids are captured after TakeDescriptions has stored the new ones.
    foundation::CoroutineController::DoAfterFixedUpdate(
        engine::Bind(this, [this, ids = LeagueIds()] { UpdateRankingList(ids); }));
}

void KivLeaderboardController::TakeDescriptions(const std::vector<LeaderboardDTO>& records) {
    KivPlayerData::LeagueIds().Clear();
    for (const LeaderboardDTO& record : records) {
        const auto data = Mapped<LeaderboardData>(record);
        // Matching by mode and not by id lets a board object outlive its season, so pointers to
        // it, its subscribers and its waiting callbacks carry over when the id changes.
        BoardPtr board = GetLeaderboardByMode(data.Mode);
        if (!board) {
            board = _leaderboards.emplace_back(std::make_shared<Leaderboard>());
            // Must precede UpdateLeaderboard below, which raises this event at once for a season
            // that is already over; otherwise no retry would be scheduled for a new board.
            board->InitiallyExpired().Subscribe(this, &KivLeaderboardController::OnLeaderboardInitiallyExpired);
        }
        // Stored before the update, because that can run waiting callbacks, which may read the
        // ids.
        KivPlayerData::LeagueIds().Add(record.id);
        board->UpdateLeaderboard(data);
    }
}

void KivLeaderboardController::OnUpdate() {
    for (const BoardPtr& board : _leaderboards) {
        // Unscaled time, so slowing or pausing the game's clock does not stretch a season.
        board->RemainingSeconds -= engine::Time::UnscaledDeltaTime();
        // A Pending board is left until its request settles, then expires on a later update.
        // HasEnded keeps the expiry from firing again on each update.
        if (board->RemainingSeconds <= 0 && !board->HasEnded() && board->State() != LeaderboardState::Pending) {
            board->SetState(LeaderboardState::Expired);
            LeaderboardExpired().Raise(*board);
            // Comes after the state change, since only Expired boards are marked as waiting for a
            // new season.
            RefreshLeaderboards();
        }
    }
    // Polled here because a finished increase does not itself start the next one.
    SendNextIncrease();
}

BoardPtr KivLeaderboardController::GetLeaderboardByMode(LeaderboardModes mode) const {
    const auto found = std::ranges::find(_leaderboards, mode, [](const BoardPtr& board) { return board->Data.Mode; });
    return found != _leaderboards.end() ? *found : nullptr;
}

int KivLeaderboardController::GetLeaderboardIdByMode(LeaderboardModes mode) const {
    const BoardPtr board = GetLeaderboardByMode(mode);
    return board ? board->LeaderboardId() : -1;
}

BoardPtr KivLeaderboardController::GetLeaderboardById(int id) const {
    if (const auto found = std::ranges::find(_leaderboards, id, &Leaderboard::LeaderboardId);
        found != _leaderboards.end()) {
        return *found;
    }
    // Made anew for each call and not stored, so changes to it reach no real board. Its state
    // counts as ended, which makes the request methods skip it.
    auto placeholder = std::make_shared<Leaderboard>();
    placeholder->SetState(LeaderboardState::WaitingIdRefresh);
    return placeholder;
}

bool KivLeaderboardController::ValidateLeaderboardByMode(LeaderboardModes mode) const {
    const BoardPtr board = GetLeaderboardByMode(mode);
    return board && board->Ready();
}

void KivLeaderboardController::GetRankingListInternal(int id, Leaderboard::StateCallback callback) const {
    // Answers at once unless the board is Pending or WaitingIdRefresh. For an unknown id the
    // callback is held by the placeholder and is destroyed with it, uncalled.
    GetLeaderboardById(id)->DoAfterUpdateTry(std::move(callback));
}

void KivLeaderboardController::GetRankingLists(ListsCallback callback, int scoreChange, const BoardIds& ids) {
    // The request goes first so that stale boards are already Pending when the callbacks are
    // added; in the other order they would answer at once with the old state. An increase needs no
    // separate ranking request, as its reply carries rankings.
    if (scoreChange != 0) {
        IncreaseScore(scoreChange, ids);
    } else {
        UpdateRankingList(ids);
    }
    // The counter is shared because each board gets its own copy of this lambda. For ids 4 and 9,
    // a fresh board 4 answers at once and makes it 1; the reply for 9 makes it 2, and the callback
    // runs once.
    const auto onSettled = [this, ids, callback = std::move(callback), settled = std::make_shared<std::size_t>()] {
        if (++*settled == ids.size()) {
            callback(GetLeaderboardPanelParams(ids));
        }
    };
    for (const int id : ids) {
        GetRankingListInternal(id, engine::Bind(this, onSettled));
    }
}

std::vector<LeaderboardParams> KivLeaderboardController::GetLeaderboardPanelParams(const BoardIds& ids) const {
    std::vector<LeaderboardParams> boards;
    for (const int id : ids) {
        // Boards that are not ready still get an element, so the result matches ids in length and
        // order.
        boards.push_back(PanelParamsOf(*GetLeaderboardById(id)));
    }
    return boards;
}

LeaderboardParams KivLeaderboardController::PanelParamsOf(const Leaderboard& board) const {
    // An increase that fails makes a board ready even if it has never had a ranking.
    if (!board.Ready() || !board.RankingData) {
        return {.Mode = board.Data.Mode};
    }
    LeaderboardParams params{
        .LeagueLevel = board.Data.Level,
        .Ready = true,
        .Mode = board.Data.Mode,
        .ExpireDateTime = board.Data.ExpiresOn,
        .PlayerIndex = -1,
        .PlayerPreviousRank = board.PlayerPreviousRank(),
        .PromotionRank = board.Data.PromotionRank,
        .RelegationRank = board.Data.RelegationRank,
    };
    for (const PlayerProfile& profile : board.RankingData->Players) {
        if (auto entry = GetLeaderboardEntryParam(board, profile)) {
            // The index counts rows, not players, so it is taken just before the row is added. If
            // the second of three profiles gives no entry and the player is third, the index is 1.
            // It stays -1 when the player has no row.
            if (params.PlayerIndex < 0 && profile.PlayerID == gm_client::ZanGm::PlayerId()) {
                params.PlayerIndex = static_cast<int>(params.LeaderboardEntryData.size());
            }
            params.LeaderboardEntryData.push_back(std::move(entry));
        }
    }
    return params;
}

std::shared_ptr<LeaderboardEntryParams> KivLeaderboardController::GetLeaderboardEntryParam(
    const Leaderboard& /*board*/, const PlayerProfile& player) const {
    auto entry = std::make_shared<LeaderboardEntryParams>();
    FillEntry(*entry, player);
    return entry;
}

void KivLeaderboardController::FillEntry(LeaderboardEntryParams& entry, const PlayerProfile& player) {
    entry.PlayerId = player.PlayerID;
    entry.PlayerName = player.playerName;
    entry.PlayerRank = player.Rank;
    entry.PlayerScore = static_cast<float>(player.Score);
}

// Needs ranks in ascending order: the subtraction is unsigned, so a falling pair such as 5, 4
// wraps to a huge value and counts as a jump. Equal ranks give 0 and do not.
int KivLeaderboardController::SeparationIndex(const LeaderboardRankingData& ranking) {
    const auto before = std::ranges::adjacent_find(
        ranking.Players, [](std::uint32_t above, std::uint32_t below) { return below - above > 1; },
        &PlayerProfile::Rank);
    // The search stops at the element before the gap, hence the + 1. Ranks 1, 2, 3, 57 stop at
    // index 2 and give 3, the place of 57. An empty list gives -1.
    return before == ranking.Players.end() ? -1 : static_cast<int>(before - ranking.Players.begin()) + 1;
}

} // namespace quendrix::leaderboards
