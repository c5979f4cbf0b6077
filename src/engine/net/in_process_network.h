#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/net/network.h"

namespace quendrix::engine {

/// A network without sockets: a handler plays the server, and delays and time-outs run on the application's clock.
///
///     auto& network = Network::Use<InProcessNetwork>([](const HttpRequest&) { return HttpResponse{200, "{}"}; });
class InProcessNetwork final : public Network {
public:
    /// Giving no response leaves the request unanswered until it times out.
    using Handler = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    /// Without a handler every request fails to connect.
    explicit InProcessNetwork(Handler handler = {}) : _handler(std::move(handler)) {}

    void SetHandler(Handler handler) { _handler = std::move(handler); }
    /// While not reachable, requests fail to connect and pings get no answer.
    void SetReachability(NetworkReachability reachability) { _reachability = reachability; }
    /// The real time that later requests and pings take. The handler sees a request in the next frame all the same.
    void SetLatency(double seconds) { _latency = seconds; }
    /// For the handler to call: its response takes this much longer.
    void DelayResponse(double seconds) { _responseDelay = seconds; }

    NetworkReachability Reachability() const override { return _reachability; }
    std::shared_ptr<const Ping> StartPing(const std::string& url) override;
    void Poll() override;

private:
    struct Exchange {
        std::shared_ptr<HttpCall> call;
        double sentAt = 0;
        double latency = 0;
        bool isDelivered = false;
        std::optional<HttpResponse> response;
    };
    struct Probe {
        std::shared_ptr<Ping> ping;
        double doneAt = 0;
        int milliseconds = -1;
    };

    void Start(std::shared_ptr<HttpCall> call) override;
    void Advance(Exchange& exchange);
    std::optional<HttpResponse> Serve(const HttpRequest& request) const;

    Handler _handler;
    NetworkReachability _reachability = NetworkReachability::ViaLocalArea;
    double _latency = 0;
    double _responseDelay = 0;
    std::vector<std::shared_ptr<Exchange>> _exchanges;
    std::vector<Probe> _probes;
};

} // namespace quendrix::engine
