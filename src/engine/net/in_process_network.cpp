/*
 * Plays requests and pings against the application's clock. Start and StartPing just queue an
 * entry with the latency of that moment. Poll later hands a request to the handler, holds the
 * answer back until its time has come and then finishes the call.
 */
#include "engine/net/in_process_network.h"

#include "engine/core/guard.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace quendrix::engine {

void InProcessNetwork::Start(std::shared_ptr<HttpCall> call) {
    _exchanges.push_back(std::make_shared<Exchange>(Exchange{std::move(call), Time::UnscaledNow(), _latency}));
}

std::shared_ptr<const Ping> InProcessNetwork::StartPing(const std::string& /*url*/) {
    // The outcome is settled here: a latency of 0.05 gives 50, and an unreachable network gives
    // -1, whatever changes before the ping is done.
    const bool isAnswered = _reachability != NetworkReachability::NotReachable;
    _probes.push_back(
        {std::make_shared<Ping>(), Time::UnscaledNow() + _latency, isAnswered ? RoundToInt(_latency * 1000) : -1});
    return _probes.back().ping;
}

void InProcessNetwork::Poll() {
    for (const Probe& probe : _probes) {
        if (Time::UnscaledNow() >= probe.doneAt) {
            *probe.ping = {true, probe.milliseconds};
        }
    }
    std::erase_if(_probes, [](const Probe& probe) { return probe.ping->isDone; });

    // Over a copy, because callbacks send further requests.
    for (const auto& exchange : std::vector(_exchanges)) {
        Guarded([&] { Advance(*exchange); });
    }
    std::erase_if(_exchanges, [](const auto& exchange) { return exchange->call->IsDone(); });
}

void InProcessNetwork::Advance(Exchange& exchange) {
    HttpCall& call = *exchange.call;
    if (call.IsDone()) {
        return;
    }
    if (!std::exchange(exchange.isDelivered, true)) {
        exchange.response = Serve(call.Request());
        // Read after Serve, since the handler sets the delay while it runs, and zeroed so that the
        // next exchange doesn't inherit it.
        exchange.latency += std::exchange(_responseDelay, 0);
    }

    const double waited = Time::UnscaledNow() - exchange.sentAt;
    const double timeout = call.Request().timeoutSeconds;
    // Judged by the latency, not the time waited: with a latency of 0.1 and a limit of 0.5, a
    // frame that comes at 0.6 still delivers the reply. Without a response or a limit, the call
    // stays open until it is cancelled.
    if (timeout > 0 && (!exchange.response || exchange.latency > timeout)) {
        if (waited >= timeout) {
            call.Finish(HttpResponse::Failure(TransportError::Timeout, "Timeout was reached"));
        }
    } else if (exchange.response && waited >= exchange.latency) {
        call.Finish(std::move(*exchange.response));
    } else if (exchange.response) {
        call.SetProgress(static_cast<float>(waited / exchange.latency));
    }
}

std::optional<HttpResponse> InProcessNetwork::Serve(const HttpRequest& request) const {
    if (!_handler || _reachability == NetworkReachability::NotReachable) {
        return HttpResponse::Failure(TransportError::Connection, "Couldn't connect to server");
    }
    std::optional<HttpResponse> response = _handler(request);
    if (response && response->body.size() > kMaxReplyBytes) {
        return HttpResponse::Failure(TransportError::TooLarge, "The reply is too large");
    }
    return response;
}

} // namespace quendrix::engine
