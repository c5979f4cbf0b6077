/*
 * Carries boards, rankings and score increases between the game and the leaderboard server. The
 * start-up reply fills _collection and the controller, then raises Initialized; later calls build
 * a form, send it and hand the pending call to Await, which reports through the callback. A score
 * increase that got no final answer goes into _nonSentRequests, and one routine sends that queue
 * again, oldest first and one at a time. PlayerForm needs an initialized ZanGm, so the three calls
 * test for that before they build a form.
 */
#include "leaderboards/wire/kiv_gm_leaderboard.h"

#include <fmt/format.h>

#include "foundation/json/json.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/run_once.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/wire/zan_gm_helper.h"
#include "gm_client/zan_gm.h"
#include "leaderboards/leaderboard_controller.h"
#include "leaderboards/rewards/kiv_gm_rewards.h"
#include "leaderboards/wire/leaderboard_extensions.h"
#include "leaderboards/wire/mappers.h"
#include "player/config/game_config.h"
#include "player/player_data.h"

namespace quendrix::leaderboards {
namespace {

using engine::HttpForm;
using engine::HttpResponse;
using engine::Json;
using engine::Network;
using gm_client::ZanGm;
using player::GameConfig;
using player::PlayerData;

constexpr int kHttpBadRequest = 400;
constexpr float kResendSeconds = 5;

// Kept through engine::State and not in a KivGmLeaderboard object, since Initialized is static.
struct Statics {
    engine::Event<const LeaderboardCollectionDTO&> initialized;
};

HttpForm PlayerForm() {
    HttpForm form;
    form.AddField("playerId", std::to_string(ZanGm::PlayerId()));
    form.AddField("gameId", std::to_string(ZanGm::Config().GameId()));
    return form;
}

std::string OwnPlayerData() {
    return Mapped<std::string>(*PlayerData::Instance().PlayerProfile());
}

engine::HttpRequest Request(std::string_view operation, const HttpForm& form) {
    return LeaderboardExtensions::MakeRequest(
        form, fmt::format("{}/leaderboard/{}", GameConfig::KivReportingServerUrl(), operation));
}

/// Sending it again would change nothing: it has counted, or it never will.
bool IsFinal(const HttpResponse& response) {
    // A 400 is final because the same request would be refused again, while a 500, say, is worth
    // another try.
    return response.status == gm_client::kHttpOk || response.status == kHttpBadRequest;
}

/// Of the start-up reply or a refresh's: takes in its rewards, and gives its boards.
std::optional<LeaderboardCollectionDTO> TakeReply(const Json& reply) {
    // Comes before the boards are looked at, so a reply with rewards and no boards still gives its
    // rewards.
    if (const auto rewards = KivGmRewards::TextIn(reply)) {
        KivGmRewards::PushRewardData(*rewards);
    }
    const Json* boards = reply.Find("leaderboards");
    // Turned back into text because Read takes the array as text. A missing or null member gives
    // none.
    return boards == nullptr || boards->IsNull() ? std::nullopt : LeaderboardCollectionDTO::Read(boards->ToPlainText());
}

// A refresh's body is an object that may hold rewards beside the boards, so BoardRecords::Read,
// which expects a bare array, can't take it whole.
std::optional<LeaderboardCollectionDTO> TakeRefreshReply(std::string_view body) {
    Json reply;
    try {
        reply = foundation::Json::Deserialize(body);
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
    return TakeReply(reply);
}

/// A null call is one that could not be made.
template <class Record>
engine::Routine Await(std::shared_ptr<engine::HttpCall> call, KivGmLeaderboard::Callback<Record> callback,
                      std::optional<BoardRecords<Record>> (*read)(std::string_view) = &BoardRecords<Record>::Read) {
    std::optional<BoardRecords<Record>> records;
    if (call) {
        // The capture by reference holds, as call lives in the routine's frame for as long as it
        // waits.
        co_await engine::WaitUntil([&call] { return call->IsDone(); });
        if (call->Response().status == gm_client::kHttpOk) {
            records = read(call->Response().body);
        }
    }
    // A null call, another status and an unreadable text all end here with none.
    callback(records ? std::optional(std::move(records->leaderboards)) : std::nullopt);
}

} // namespace

KivGmLeaderboard::KivGmLeaderboard() {
    ZanGm::DoAfterInitializedWithParameters(
        engine::Bind(this, [this](const Json& parameters, const auto& /*gameSettings*/) { Initialize(parameters); }));
}

engine::Event<const LeaderboardCollectionDTO&>& KivGmLeaderboard::Initialized() {
    return engine::State<Statics>().initialized;
}

void KivGmLeaderboard::DoAfterInitialized(std::function<void(const LeaderboardCollectionDTO&)> action) {
    // The action reads _collection, so Initialize must set it before it raises the event.
    foundation::RunOnceWhenReady(_collection.has_value(), Initialized(),
                                 engine::Bind(this, [this, action = std::move(action)] { action(*_collection); }));
}

void KivGmLeaderboard::Initialize(const Json& parameters) {
    if (!GameConfig::Instance().LeaderboardEnabled) {
        return;
    }
    _collection = TakeReply(parameters);
    if (_collection) {
        // The controller gets its boards first, so that a listener to the event finds them there.
        LeaderboardController::Instance()->SetLeaderboardCollection(_collection->leaderboards);
        Initialized().Raise(*_collection);
    }
    // Started without boards too, as the queue does not depend on them.
    foundation::CoroutineController::StartCoroutine(EmptyNonSentRequests(), "EmptyNonSentRequests");
}

engine::Routine KivGmLeaderboard::RefreshLeaderboardData(Callback<LeaderboardDTO> onRefresh, const BoardIds& ids) {
    if (!ZanGm::IsInitialized()) {
        return Await(nullptr, std::move(onRefresh));
    }
    HttpForm form = PlayerForm();
    form.AddField("countryCode", PlayerData::Instance().PlayerRegion());
    form.AddField("lbPlayerData", OwnPlayerData());
    // With no ids the field is left out, not sent empty.
    if (!ids.empty()) {
        form.AddField("leaderboards", GetUpdateIdRequest(ids));
    }
    return Await(Network::Current().Send(Request("refreshLeaderboardData", form)), std::move(onRefresh),
                 &TakeRefreshReply);
}

engine::Routine KivGmLeaderboard::GetRankingList(Callback<RankingDTO> onDataLoad, const BoardIds& ids) {
    if (!ZanGm::IsInitialized()) {
        return Await(nullptr, std::move(onDataLoad));
    }
    HttpForm form = PlayerForm();
    form.AddField("leaderboards", GetUpdateIdRequest(ids));
    return Await(Network::Current().Send(Request("getRankingList", form)), std::move(onDataLoad));
}

engine::Routine KivGmLeaderboard::IncreaseScore(Callback<IncreaseScoreRankingDTO> onRankChange, int deltaScore,
                                                const BoardIds& ids) {
    if (!ZanGm::IsInitialized() || !foundation::InternetConnectionController::HasConnection()) {
        return Await(nullptr, std::move(onRankChange));
    }
    HttpForm form = PlayerForm();
    form.AddField("leaderboards", GetUpdateIdRequest(ids));
    form.AddField("playerData", OwnPlayerData());
    form.AddField("deltaScore", std::to_string(deltaScore));
    const engine::HttpRequest request = Request("increaseScore", form);
    // Hangs on the request and not on the routine, so the score is kept even if the routine is
    // stopped. It holds its own copy of the request to queue.
    const auto keepIfLost = engine::Bind(this, [this, request](const HttpResponse& response) {
        if (!IsFinal(response)) {
            _nonSentRequests.push_back(request);
        }
    });
    return Await(Network::Current().Send(request, keepIfLost), std::move(onRankChange));
}

engine::Routine KivGmLeaderboard::EmptyNonSentRequests() {
    while (true) {
        co_await engine::WaitForSeconds(kResendSeconds);
        // One request at a time, so three lost ones take at least three rounds of five seconds.
        if (!_nonSentRequests.empty() && !_isResending) {
            ResendOldest();
        }
    }
}

void KivGmLeaderboard::ResendOldest() {
    // Set before sending, so a later round can't send the front again while its reply is awaited.
    _isResending = true;
    // The ranking in its reply is not read: the next request brings a newer one.
    Network::Current().Send(_nonSentRequests.front(), engine::Bind(this, [this](const HttpResponse& response) {
                                _isResending = false;
                                if (IsFinal(response)) {
                                    // Still the request that was sent, since others only join at
                                    // the back. One that fails again stays in front and goes first
                                    // in the next round.
                                    _nonSentRequests.pop_front();
                                }
                            }));
}

std::string KivGmLeaderboard::GetUpdateIdRequest(const BoardIds& ids) {
    return fmt::to_string(fmt::join(ids, Seperator));
}

} // namespace quendrix::leaderboards
