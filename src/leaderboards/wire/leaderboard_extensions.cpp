/*
 * Posts a form and waits for its reply, then calls one of two callbacks with the finished call.
 * The second SendRequest only wraps its callbacks so that they also get the board ids, and leaves
 * the rest to the first.
 */
#include "leaderboards/wire/leaderboard_extensions.h"

#include "engine/net/network.h"
#include "gm_client/wire/zan_gm_helper.h"

namespace quendrix::leaderboards {
namespace {

constexpr float kTimeoutSeconds = 10;

} // namespace

engine::HttpRequest LeaderboardExtensions::MakeRequest(const engine::HttpForm& form, std::string uri) {
    return engine::HttpRequest::Post(std::move(uri), form, kTimeoutSeconds);
}

// Takes its arguments by value, since they must outlive the caller while the routine waits.
engine::Routine LeaderboardExtensions::SendRequest(engine::HttpForm form, std::string uri, Callback onSuccess,
                                                   Callback onFail) {
    const auto call = engine::Network::Current().Send(MakeRequest(form, std::move(uri)));
    co_await engine::WaitUntil([&call] { return call->IsDone(); });
    (call->Response().status == gm_client::kHttpOk ? onSuccess : onFail)(*call);
}

engine::Routine LeaderboardExtensions::SendRequest(engine::HttpForm form, std::string uri, IdsCallback onSuccess,
                                                   IdsCallback onFail, const BoardIds& ids) {
    const auto withIds = [&ids](IdsCallback callback) -> Callback {
        // Copies the ids, as the reference may be gone when the reply comes.
        return [ids, callback = std::move(callback)](const engine::HttpCall& call) { callback(call, ids); };
    };
    return SendRequest(std::move(form), std::move(uri), withIds(std::move(onSuccess)), withIds(std::move(onFail)));
}

} // namespace quendrix::leaderboards
