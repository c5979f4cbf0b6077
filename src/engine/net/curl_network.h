#pragma once

#include <memory>
#include <vector>

#include "engine/net/network.h"

namespace quendrix::engine {

/// The real network, through libcurl. Only http and https are spoken, and certificates are always validated.
class CurlNetwork final : public Network {
public:
    /// With `serverIsLocal` the device counts as connected even when loopback is all it has.
    explicit CurlNetwork(bool serverIsLocal);
    /// Gives the requests under way a moment to leave, so that a report sent while quitting still arrives.
    ~CurlNetwork() override;

    NetworkReachability Reachability() const override;
    std::shared_ptr<const Ping> StartPing(const std::string& url) override;
    void Poll() override;

private:
    class Transfer;

    void Start(std::shared_ptr<HttpCall> call) override;
    /// Takes the transfers under way as far as they can go without waiting, which sets a new one on its way.
    void SetOff();
    std::vector<std::unique_ptr<Transfer>> TakeFinished();

    bool _serverIsLocal;
    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace quendrix::engine
