/*
 * Drives the curl client against a hand-played HTTP server in the same thread. The fixture binds a
 * loopback port at once but opens it only in Listen, so a test can also meet a closed port. After
 * that a test alternates between sending a call, running frames until Received sees the request,
 * and writing raw bytes with Reply. One connection is held at a time, and HangUp has to drop it
 * before the next can be accepted.
 */
#include "engine/net/curl_network.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

using testing::HasSubstr;

/// Plays a server on loopback by hand, between frames, so that a blocking client would hang the test.
class CurlNetworkTest : public support::EngineTest {
public:
    // The port is left at 0, so the system picks a free one and getsockname reads it back for
    // `host`. The listener is already open here, because member initializers run before this body.
    CurlNetworkTest() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(_listener, generic, length) == 0 && getsockname(_listener, generic, &length) == 0);
        host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~CurlNetworkTest() override {
        close(_connection);
        close(_listener);
    }

    void Listen() const { listen(_listener, 4); }
    void Reply(std::string_view bytes) const { send(_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Ends the connection, so that the next request is taken from a new one.
    void HangUp() {
        // Setting the descriptor to -1 is what makes Received accept again. The old text goes too,
        // or its ending could match before the new request has come.
        close(std::exchange(_connection, -1));
        request.clear();
    }
    /// Sends a body of `size` bytes as fast as the client takes it, until the call is done.
    bool Stream(std::size_t size, const HttpCall& call) {
        const std::string chunk(64 << 10, '{');
        std::size_t sent = 0;
        return Await([&] {
            // Each frame fills the socket until send would block or fails, which gives -1 and ends
            // the loop. The max below keeps that -1 out of the sum.
            for (ssize_t count = 1; count > 0 && sent < size;) {
                count =
                    send(_connection, chunk.data(), std::min(chunk.size(), size - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
                sent += std::max<ssize_t>(count, 0);
            }
            return call.IsDone();
        });
    }

    /// Takes in what has arrived; returns whether the request so far ends like this.
    bool Received(std::string_view ending) {
        // With no client waiting, the non-blocking accept gives -1, recv on it fails at once, and
        // the method just compares what it has. So it can be called in every frame.
        _connection = _connection >= 0 ? _connection : accept(_listener, nullptr, nullptr);
        std::array<char, 4096> bytes{};
        for (ssize_t count = 0; (count = recv(_connection, bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0;) {
            request.append(bytes.data(), count);
        }
        return request.ends_with(ending);
    }

    bool Await(const std::function<bool()>& condition) {
        // The sleep gives the sockets real time to move bytes between frames; the comma operator
        // then yields the condition.
        return RunUntil([&] { return usleep(1000), condition(); }, 100);
    }

    HttpResponse Fetch(const std::string& url, float timeoutSeconds = 0) {
        const auto call = network.Send(HttpRequest::Get(url, timeoutSeconds));
        EXPECT_TRUE(Await([&] { return call->IsDone(); }));
        return call->Response();
    }

    CurlNetwork& network = Network::Use<CurlNetwork>(true);
    std::string host;
    std::string request;

private:
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int _connection = -1;
};

TEST_F(CurlNetworkTest, PostsALargeFormWholeAndTellsAnErrorStatusFromATransportError) {
    Listen();
    HttpForm form;
    form.AddField("z", std::string(2'000'000, 'x'));
    form.AddField("a", "é &");
    const auto call = network.Send(HttpRequest::Post("http://" + host + "/tracker", form));
    // Waiting for the end of the last field shows that the whole body came, with the fields in the
    // order they were added. It also fixes the encoding: é as its two UTF-8 bytes, a space as %20
    // and not as a plus.
    ASSERT_TRUE(Await([&] { return Received("xx&a=%C3%A9%20%26"); }));
    // Cuts the head off just before the blank line. curl may add "Expect: 100-continue" to a large
    // post and then hold the body back for an answer that this server does not give.
    const std::string head = request.substr(0, request.find("\r\n\r\nz=x"));
    EXPECT_THAT(head, testing::AllOf(testing::StartsWith("POST /tracker "), HasSubstr("x-www-form-urlencoded"),
                                     HasSubstr("Content-Length: "), testing::Not(HasSubstr("Expect"))));

    // Two of the four announced bytes are sent, so progress has to stand at 2 / 4 = 0.5 until the
    // rest follows.
    Reply("HTTP/1.1 503 Busy\r\ncontent-type: text/plain\r\nContent-Length: 4\r\n\r\nbu");
    ASSERT_TRUE(Await([&] { return call->Progress() == 0.5F; }));
    Reply("sy");
    ASSERT_TRUE(Await([&] { return call->IsDone(); }));
    const HttpResponse& response = call->Response();
    // An error status is still a complete reply: there is no transport error, and only Succeeded
    // tells it from a good one.
    EXPECT_EQ(std::tie(response.status, response.body, response.transportError),
              std::tuple(503, "busy", TransportError::None));
    EXPECT_EQ(response.Header("Content-Type"), "text/plain");
    EXPECT_FALSE(response.Succeeded());
}

TEST_F(CurlNetworkTest, AReplyBeyondTheLimitFailsAsItArrives) {
    Listen();
    // The first head announces too much, so it can be refused by its length alone. The second
    // gives no length, so the client has to count the bytes as they come.
    for (const char* head : {"HTTP/1.1 200 OK\r\nContent-Length: 999999999999\r\n\r\n", "HTTP/1.1 200 OK\r\n\r\n"}) {
        SCOPED_TRACE(head);
        const auto call = network.Send(HttpRequest::Get("http://" + host));
        ASSERT_TRUE(Await([&] { return Received("\r\n\r\n"); }));
        Reply(head);
        // Nor does the body ever end, so only a client that stops reading finishes the call.
        ASSERT_TRUE(Stream(std::numeric_limits<std::size_t>::max(), *call));
        EXPECT_EQ(call->Response().transportError, TransportError::TooLarge);
        HangUp();
    }
    const auto call = network.Send(HttpRequest::Get("http://" + host));
    ASSERT_TRUE(Await([&] { return Received("\r\n\r\n"); }));
    // The limit itself is still allowed: a body of exactly kMaxReplyBytes arrives whole.
    Reply(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", kMaxReplyBytes));
    ASSERT_TRUE(Stream(kMaxReplyBytes, *call));
    EXPECT_EQ(call->Response().body.size(), kMaxReplyBytes);
}

/// The body carries what only its server may see, wherever the server's reply sends it.
TEST_F(CurlNetworkTest, ARequestWithABodyIsRedirectedOnlyWithinItsOrigin) {
    Listen();
    // A second server on a port of its own. It does not block, so accept tells at once whether
    // anyone has called.
    const int elsewhere = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_TRUE(bind(elsewhere, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                getsockname(elsewhere, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
                listen(elsewhere, 4) == 0);
    const std::string other = fmt::format("http://127.0.0.1:{}/take", ntohs(address.sin_port));
    const auto redirect = [&](const std::string& location) {
        // A 307 asks the client to repeat the same method and body at the new place, so following
        // it would hand over the form.
        return fmt::format("HTTP/1.1 307 Moved\r\nLocation: {}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n",
                           location);
    };
    HttpForm form;
    form.AddField("secretKey", "s");

    for (const std::string& location : {other, "//localhost" + host.substr(host.find(':')) + "/tracker"}) {
        SCOPED_TRACE(location);
        const auto call = network.Send(HttpRequest::Post("http://" + host + "/tracker", form));
        ASSERT_TRUE(Await([&] { return Received("secretKey=s"); }));
        Reply(redirect(location));
        ASSERT_TRUE(Await([&] { return call->IsDone(); }));
        EXPECT_EQ(call->Response().transportError, TransportError::Redirected);
        HangUp();
    }
    const auto onward = [&] { return Await([&] { return Received("secretKey=s"); }); };
    const auto within = network.Send(HttpRequest::Post("http://" + host + "/tracker", form));
    ASSERT_TRUE(onward());
    Reply(redirect("/tracker/again"));
    // The follow-up comes on a new connection, and the cleared text makes sure that the next match
    // is the second request and not the first.
    HangUp();
    ASSERT_TRUE(onward());
    EXPECT_THAT(request, testing::StartsWith("POST /tracker/again "));
    Reply("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    ASSERT_TRUE(Await([&] { return within->IsDone(); }));
    EXPECT_EQ(within->Response().body, "{}");
    HangUp();
    EXPECT_LT(accept(elsewhere, nullptr, nullptr), 0) << "nothing went elsewhere";

    // A plain fetch carries nothing of the sort, and may go anywhere.
    const auto fetch = network.Send(HttpRequest::Get("http://" + host + "/picture"));
    ASSERT_TRUE(Await([&] { return Received("\r\n\r\n"); }));
    Reply(redirect(other));
    int arrived = -1;
    // Reaching the other server is proof enough. It sends no reply, so the call is cancelled
    // afterwards.
    EXPECT_TRUE(Await([&] { return (arrived = accept(elsewhere, nullptr, nullptr)) >= 0; }));
    fetch->Cancel();
    close(arrived);
    close(elsewhere);
}

TEST_F(CurlNetworkTest, ReportsRefusalsTimeOutsAndForeignProtocols) {
    // The port is bound but not yet listening, so the system refuses the connection.
    EXPECT_EQ(Fetch("http://" + host).transportError, TransportError::Connection);
    EXPECT_EQ(Fetch("file:///etc/passwd").transportError, TransportError::Connection);
    Listen();
    // Now the system completes the connection from the backlog although nobody accepts it, so the
    // call waits for a reply until its time is up.
    EXPECT_EQ(Fetch("http://" + host, 0.05F).transportError, TransportError::Timeout);
}

TEST_F(CurlNetworkTest, ACancelledCallIgnoresItsReply) {
    Listen();
    const auto call = network.Send(HttpRequest::Get("http://" + host), [](const HttpResponse&) { FAIL(); });
    ASSERT_TRUE(Await([&] { return Received("\r\n\r\n"); }));
    // The reply is written before the cancel, but no frame runs in between, so the call is
    // cancelled with its answer already on the way.
    Reply("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    call->Cancel();
    RunFrames(3);
    EXPECT_EQ(call->Response().transportError, TransportError::Cancelled);
}

TEST_F(CurlNetworkTest, ARequestLeavesAsItIsSentNotAtTheNextFrame) {
    Listen();
    network.Send(HttpRequest::Get("http://" + host + "/now"));
    bool arrived = false;
    // Sleeps without running a frame, for about a second at most, so the request has to leave
    // without help from the frame loop.
    for (int wait = 0; wait < 1000 && !arrived; ++wait) {
        usleep(1000);
        arrived = Received("\r\n\r\n");
    }
    EXPECT_TRUE(arrived) << "with no frame run, the server has " << request.size() << " bytes";
}

TEST_F(CurlNetworkTest, ARequestSentWhileQuittingStillLeaves) {
    Listen();
    Application::Quitting().Subscribe(this, [this] { network.Send(HttpRequest::Get("http://" + host)); });
    Restart();
    // Asked once and without waiting: the request must have arrived in full by the time Restart
    // returns.
    EXPECT_TRUE(Received("\r\n\r\n"));
}

TEST_F(CurlNetworkTest, APingIsAnsweredOnlyByAnOpenPort) {
    const auto ping = [&] {
        // The server speaks no TLS and accepts nothing here, so an https address can only be
        // answered by the open port itself. The path has no part in it.
        const auto started = network.StartPing("https://" + host + "/path");
        EXPECT_TRUE(Await([&] { return started->isDone; }));
        return started->milliseconds;
    };
    EXPECT_EQ(ping(), -1);
    Listen();
    EXPECT_GE(ping(), 0);
}

} // namespace
} // namespace quendrix::engine
