#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/net/http.h"

namespace quendrix::engine {

enum class NetworkReachability { NotReachable = 0, ViaCarrierData = 1, ViaLocalArea = 2 };

/// A ping under way. One that nothing answers is done after a few seconds.
struct Ping {
    bool isDone = false;
    /// The round trip, or -1 without an answer.
    int milliseconds = -1;
};

/// The application's way to other machines. Nothing blocks, and nothing finishes inside the call that starts it:
/// results arrive on the main thread in a frame's input phase, whatever the time scale.
class Network {
public:
    virtual ~Network() = default;

    /// Until another is put to use, this is an InProcessNetwork on which no server answers.
    static Network& Current();
    /// Replaces the current network; calls under way on the old one never finish.
    template <class T, class... Arguments>
    static T& Use(Arguments&&... arguments) {
        return static_cast<T&>(Install(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// `onDone` may run after its sender has gone: make it with `Bind`, or cancel the call.
    std::shared_ptr<HttpCall> Send(HttpRequest request, HttpCall::Callback onDone = {});

    /// Whether the device is on a network at all, not whether any server answers.
    virtual NetworkReachability Reachability() const = 0;
    /// Times a connection to the host and port of `url`.
    virtual std::shared_ptr<const Ping> StartPing(const std::string& url) = 0;

    /// Moves everything under way along. The frame loop calls it.
    virtual void Poll() = 0;

protected:
    virtual void Start(std::shared_ptr<HttpCall> call) = 0;

private:
    static Network& Install(std::unique_ptr<Network> network);
};

} // namespace quendrix::engine
