/*
 * Runs calls against a handler function in place of a server, with latency, time-outs and
 * reachability simulated by frames. The handler echoes one form field, or gives no answer for
 * "/silent". Post builds the requests for all the tests, with a time limit of 10 seconds.
 */
#include "engine/net/in_process_network.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

class InProcessNetworkTest : public support::EngineTest {
public:
    // An empty optional means that no reply ever comes, which leaves the call to its time-out. The
    // path is compared without host and query, though the query holds a slash of its own.
    InProcessNetwork& network = Network::Use<InProcessNetwork>([](const HttpRequest& request) {
        return request.Path() == "/silent"
                   ? std::nullopt
                   : std::optional(HttpResponse{200, *HttpForm::Decode(request.body).Find("a b")});
    });

    std::shared_ptr<HttpCall> Post(const std::string& path, HttpCall::Callback onDone = {}) {
        HttpForm form;
        // Space, plus, equals and ampersand all have a meaning in an encoded form, so they come
        // back intact only if both directions escape alike.
        form.AddField("a b", "1+1=2&");
        return network.Send(HttpRequest::Post("http://server:80" + path + "?x=/y", form, 10), std::move(onDone));
    }
};

TEST_F(InProcessNetworkTest, RepliesComeInALaterFrameEvenToACallThatWasLetGo) {
    std::vector<std::string> replies;
    Post("/echo", [&](const HttpResponse& first) {
        replies.push_back(first.body);
        Post("/echo", [&](const HttpResponse& second) { replies.push_back(second.body); });
    });
    // Nothing has come before the first frame, one reply after it, and after the second frame the
    // reply to the call made inside the first callback.
    for (const std::size_t expected : {0, 1, 2}) {
        EXPECT_EQ(replies, std::vector<std::string>(expected, "1+1=2&"));
        RunFrames();
    }
}

TEST_F(InProcessNetworkTest, LatencyAndTimeOutsRunOnRealTime) {
    // Game time stands still, so only real time can move the calls on.
    Time::SetTimeScale(0);
    network.SetLatency(4);
    const auto slow = Post("/echo");
    const auto silent = Post("/silent");
    const auto ping = network.StartPing("http://server");
    RunFor(2);
    EXPECT_NEAR(slow->Progress(), 0.5, 0.01);
    EXPECT_FALSE(ping->isDone);

    // Now 9.9 seconds have passed, just short of the limit of 10; the next 0.2 go beyond it.
    RunFor(7.9);
    EXPECT_TRUE(slow->Response().Succeeded());
    EXPECT_EQ(ping->milliseconds, 4000);
    EXPECT_FALSE(silent->IsDone());
    RunFor(0.2);
    EXPECT_EQ(silent->Response().transportError, TransportError::Timeout);
}

TEST_F(InProcessNetworkTest, CancelledAndOfflineCallsFail) {
    const auto cancelled = Post("/echo", [](const HttpResponse&) { FAIL(); });
    cancelled->Cancel();
    network.SetReachability(NetworkReachability::NotReachable);
    const auto offline = Post("/echo");
    EXPECT_FALSE(offline->Response().Succeeded()) << "before it is done";
    RunFrames();
    EXPECT_EQ(cancelled->Response().transportError, TransportError::Cancelled);
    EXPECT_EQ(offline->Response().transportError, TransportError::Connection);
}

} // namespace
} // namespace quendrix::engine
