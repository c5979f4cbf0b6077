/*
 * Follows the server's clock by keeping its difference from the device's UTC clock.
 * FetchServerDateTimeAsync sends the request, TakeServerTime reads the answer and SetServerTime
 * stores it; ServerTimeNow then needs no further request. The status guards the difference, and
 * the handshake sets both through the same functions.
 */
#include "engine/json/serializer.h"
#include "engine/net/network.h"
#include "engine/values/number_text.h"
#include "gm_client/client_state.h"

namespace quendrix::gm_client {
namespace {

using engine::DateTime;

struct ServerDateTime {
    void DescribeJson(engine::JsonMembers& members) { members.Add("timestamp", timestamp); }

    /// Unix time in milliseconds.
    std::string timestamp;
};

// Returns false, after logging, for a failed request, broken JSON or a timestamp that is not an
// integer. The stored time stays as it was in each case.
bool TakeServerTime(const engine::HttpResponse& response) {
    const foundation::ZanLog& log = ClientState::Current().log;
    if (!response.Succeeded()) {
        log.Error("Failed to connect server time endpoint " + response.Error());
        return false;
    }
    try {
        const auto reply = engine::FromFlatJson<ServerDateTime>(response.body);
        if (const auto milliseconds = engine::ParseInteger<std::int64_t>(reply.timestamp)) {
            // A present-day count, such as 1700000000000, needs 64 bits, yet is far below 2^53, so
            // the double holds it exactly.
            ZanGm::SetServerTime(DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(*milliseconds)));
            return true;
        }
        log.Error("Failed to parse unix millie seconds while trying to get date time from server!");
    } catch (const engine::JsonError& error) {
        log.Exception(std::string("Error while fetching time from server. Reason: ") + error.what());
    }
    return false;
}

} // namespace

DateTime ZanGm::ServerTime() {
    return ClientState::Current().serverTime;
}

void ZanGm::SetServerTime(DateTime time) {
    ClientState::Current().serverTime = time;
    // Device minus server. If the device says 12:00:05 when the server says 12:00:00, the
    // difference is 5 seconds, and at 12:01:05 ServerTimeNow gives 12:01:00.
    ClientState::Current().serverClientTimeDiff = DateTime::UtcNow() - time;
}

DateTime ZanGm::ServerTimeNow() {
    // Also holds during a forced new fetch and after it fails, although the old difference is
    // still stored.
    if (FetchServerTimeStatus() != ServerTimeStatus::Initialized) {
        return MinUtcDateTime();
    }
    return DateTime::UtcNow() - ClientState::Current().serverClientTimeDiff;
}

ZanGm::ServerTimeStatus ZanGm::FetchServerTimeStatus() {
    return ClientState::Current().fetchServerTimeStatus;
}

void ZanGm::SetFetchServerTimeStatus(ServerTimeStatus status) {
    if (std::exchange(ClientState::Current().fetchServerTimeStatus, status) != status) {
        FetchServerTimeStatusChanged().RaiseGuarded(status);
    }
}

engine::Event<ZanGm::ServerTimeStatus>& ZanGm::FetchServerTimeStatusChanged() {
    return ClientState::Current().fetchServerTimeStatusChanged;
}

void ZanGm::FetchServerDateTimeAsync(int timeOut, bool forceFetch) {
    const ServerTimeStatus status = FetchServerTimeStatus();
    // A fetch under way is not doubled, even when forced. After a failure a new one needs no
    // force.
    if (status == ServerTimeStatus::Initializing || (status == ServerTimeStatus::Initialized && !forceFetch)) {
        return;
    }
    SetFetchServerTimeStatus(ServerTimeStatus::Initializing);
    auto request = engine::HttpRequest::Get(ZanGmBaseUrl() + "/getServerTime", static_cast<float>(timeOut));
    request.headers.emplace_back("Content-Type", "application/json");
    engine::Network::Current().Send(std::move(request), [](const engine::HttpResponse& response) {
        // The answer is taken in before the status is set, so listeners of Initialized already
        // find the new time.
        SetFetchServerTimeStatus(TakeServerTime(response) ? ServerTimeStatus::Initialized : ServerTimeStatus::Failed);
    });
}

} // namespace quendrix::gm_client
