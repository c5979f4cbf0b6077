/*
 * Keeps one current network, falling back on an in-process one, and has it polled in the input
 * phase. Send wraps a request in a call that sender and network share.
 */
#include "engine/net/network.h"

#include "engine/core/application.h"
#include "engine/net/in_process_network.h"

namespace quendrix::engine {
namespace {

struct Polling : Tracked {
    Polling() {
        // Looked up at every poll, so a network installed later needs no new subscription.
        Application::On(Phase::Input).Subscribe(this, [] { Service<Network>().Poll(); });
    }
};

} // namespace

Network& Network::Current() {
    State<Polling>();
    Network* network = FindService<Network>();
    return network != nullptr ? *network : Use<InProcessNetwork>();
}

Network& Network::Install(std::unique_ptr<Network> network) {
    Provide<Network>(std::move(network));
    return Current();
}

std::shared_ptr<HttpCall> Network::Send(HttpRequest request, HttpCall::Callback onDone) {
    auto call = std::make_shared<HttpCall>(std::move(request), std::move(onDone));
    Start(call);
    return call;
}

} // namespace quendrix::engine
