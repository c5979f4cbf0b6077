#include "standins/server/http_listener.h"

#include <thread>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/engine_test.h"

namespace quendrix::standins {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// Well within the time for which a connection may wait for its header, so a reply within it came past the others.
constexpr milliseconds kPrompt{2000};
static_assert(kPrompt < HttpListener::kHeaderTimeout);

/// A client's connection to the listener, as another program on the machine would open it.
class Client {
public:
    explicit Client(int port) : _fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ADD_FAILURE() << "no connection: " << std::strerror(errno);
        }
    }
    ~Client() { ::close(_fd); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// False once the listener has closed the connection.
    bool Send(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }
    /// What has come by `deadline`, up to the end of the first line, or all of it once the listener closes.
    std::string Read(Clock::time_point deadline) const {
        std::string received;
        char bytes[4096];
        while (received.find("\r\n") == std::string::npos) {
            const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
            pollfd entry{.fd = _fd, .events = POLLIN, .revents = 0};
            if (left <= 0 || ::poll(&entry, 1, static_cast<int>(left)) <= 0) {
                break;
            }
            const ssize_t count = ::recv(_fd, bytes, sizeof bytes, 0);
            if (count <= 0) {
                _closed = true;
                break;
            }
            received.append(bytes, static_cast<std::size_t>(count));
        }
        return received.substr(0, received.find("\r\n"));
    }
    /// Whether the listener closes the connection by `deadline`.
    bool ClosedBy(Clock::time_point deadline) const {
        while (!_closed && Clock::now() < deadline) {
            Read(deadline);
        }
        return _closed;
    }

private:
    int _fd;
    mutable bool _closed = false;
};

class HttpListenerTest : public support::EngineTest {
public:
    static constexpr const char* kRoot = "/root";

    HttpListenerTest() {
        const std::string& url = _listener.Url();
        _port = std::stoi(url.substr(url.rfind(':') + 1));
    }

    int Port() const { return _port; }
    /// The first line of the reply to `request`, if it comes promptly.
    std::string Ask(const std::string& request) const {
        const Client client(_port);
        client.Send(request);
        return client.Read(Clock::now() + kPrompt);
    }
    /// A request of exactly `size` bytes of header, in lines short enough for any parser.
    static std::string GetOfSize(std::size_t size) {
        std::string request = fmt::format("GET {}/getServerTime HTTP/1.1\r\nHost: 127.0.0.1\r\n", kRoot);
        // Each line of padding is "X: xx…x\r\n", of at least five bytes.
        for (std::size_t left = size - request.size() - 2; left > 0;) {
            const std::size_t line = left > 2000 ? 1000 : left;
            request += "X: " + std::string(line - 5, 'x') + "\r\n";
            left -= line;
        }
        return request + "\r\n";
    }

private:
    std::shared_ptr<StandInServer> _server = std::make_shared<StandInServer>(
        gm_client::ClientSettings{}, ServerSettings(), std::make_shared<engine::SystemClock>());
    HttpListener _listener{_server, kRoot};
    int _port = 0;
};

TEST_F(HttpListenerTest, AHeaderPastItsBoundIsRefusedWith431) {
    for (const auto& [size, reply] :
         {std::pair{std::size_t{200}, "HTTP/1.1 200 OK"},
          {HttpListener::kMaxHeaderBytes, "HTTP/1.1 200 OK"},
          {HttpListener::kMaxHeaderBytes + 1, "HTTP/1.1 431 Request Header Fields Too Large"}}) {
        const std::string request = GetOfSize(size);
        ASSERT_EQ(request.size(), size);
        EXPECT_EQ(Ask(request), reply) << size;
    }

    // A header that never ends is refused once it passes the bound, and the connection is closed.
    const Client endless(Port());
    endless.Send("GET / HTTP/1.1\r\nX-Endless: ");
    const std::string chunk(64 << 10, 'a');
    for (int sent = 0; sent < 1024 && endless.Send(chunk); ++sent) {
    }
    EXPECT_EQ(endless.Read(Clock::now() + kPrompt), "HTTP/1.1 431 Request Header Fields Too Large");
    EXPECT_TRUE(endless.ClosedBy(Clock::now() + kPrompt));
}

TEST_F(HttpListenerTest, ConnectionsThatHoldBackTheirHeaderDoNotKeepOthersWaitingAndAreClosed) {
    const Clock::time_point opened = Clock::now();
    std::vector<std::unique_ptr<Client>> idle;
    std::vector<std::unique_ptr<Client>> halfway;
    for (int index = 0; index < 25; ++index) {
        idle.push_back(std::make_unique<Client>(Port()));
        halfway.push_back(std::make_unique<Client>(Port()));
        halfway.back()->Send("POST /root/tracker/initialize HTTP/1.1\r\nContent-");
    }
    const Client trickling(Port());
    trickling.Send("G");

    EXPECT_EQ(Ask("GET /root/getServerTime HTTP/1.1\r\n\r\n"), "HTTP/1.1 200 OK");
    // Past its root, nothing of a request is read beyond its header, however long a body it announces.
    for (const char* method : {"POST", "PUT", "DELETE", "PATCH"}) {
        EXPECT_EQ(Ask(fmt::format("{} /elsewhere HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n", method)),
                  "HTTP/1.1 404 Not Found")
            << method;
    }

    // A byte a second is no header.
    const Clock::time_point deadline = opened + HttpListener::kHeaderTimeout + std::chrono::seconds(2);
    for (int sent = 0; sent < 10 && trickling.Send("E") && !trickling.ClosedBy(Clock::now() + milliseconds(1000));
         ++sent) {
    }
    EXPECT_TRUE(trickling.ClosedBy(deadline));
    for (const auto* clients : {&idle, &halfway}) {
        for (const auto& client : *clients) {
            EXPECT_TRUE(client->ClosedBy(deadline));
        }
    }
}

TEST_F(HttpListenerTest, PastTheBoundOfWaitingConnectionsTheOldestIsClosed) {
    std::vector<std::unique_ptr<Client>> waiting;
    for (std::size_t index = 0; index <= HttpListener::kMaxWaiting; ++index) {
        waiting.push_back(std::make_unique<Client>(Port()));
    }
    EXPECT_TRUE(waiting.front()->ClosedBy(Clock::now() + kPrompt));
    EXPECT_EQ(Ask("GET /root/getServerTime HTTP/1.1\r\n\r\n"), "HTTP/1.1 200 OK");
}

} // namespace
} // namespace quendrix::standins
