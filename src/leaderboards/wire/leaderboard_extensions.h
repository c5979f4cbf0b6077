#pragma once

#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "leaderboards/model/leaderboard_data.h"

namespace quendrix::leaderboards {

/// The transport of the leaderboard calls: plain forms, without the token and the seal of the server's other calls.
class LeaderboardExtensions {
public:
    using Callback = std::function<void(const engine::HttpCall&)>;
    using IdsCallback = std::function<void(const engine::HttpCall&, const BoardIds&)>;

    static engine::HttpRequest MakeRequest(const engine::HttpForm& form, std::string uri);

    /// Only status 200 is a success.
    static engine::Routine SendRequest(engine::HttpForm form, std::string uri, Callback onSuccess, Callback onFail);
    static engine::Routine SendRequest(engine::HttpForm form, std::string uri, IdsCallback onSuccess,
                                       IdsCallback onFail, const BoardIds& ids);
};

} // namespace quendrix::leaderboards
