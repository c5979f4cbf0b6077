#include "engine/net/network.h"

#include "engine/core/application.h"
#include "engine/net/in_process_network.h"

namespace quendrix::engine {
namespace {

struct NetworkSlot : Tracked {
    NetworkSlot() {
        Application::On(Phase::Input).Subscribe(this, [this] { network->Poll(); });
    }

    std::unique_ptr<Network> network = std::make_unique<InProcessNetwork>();
};

} // namespace

Network& Network::Current() {
    return *State<NetworkSlot>().network;
}

Network& Network::Install(std::unique_ptr<Network> network) {
    return *(State<NetworkSlot>().network = std::move(network));
}

std::shared_ptr<HttpCall> Network::Send(HttpRequest request, HttpCall::Callback onDone) {
    auto call = std::make_shared<HttpCall>(std::move(request), std::move(onDone));
    Start(call);
    return call;
}

} // namespace quendrix::engine
