#include "standins/server/http_listener.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/crypto.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quendrix::standins {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kThreadCount = 2;
/// A reply that a stalled client does not take within this is given up.
constexpr std::chrono::seconds kWriteTimeout{5};
/// After a failure to accept, such as too many open files, the listener waits this long before it tries again.
constexpr std::chrono::milliseconds kAcceptPause{100};
constexpr std::string_view kHeaderEnd = "\r\n\r\n";
constexpr std::string_view kTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

/// The server's library, as it is loaded, starts OpenSSL with the texts of all its errors: some 0.6 MiB resident, read
/// by nothing here. This runs before any library's own start and marks those of libcrypto as loaded without loading
/// them; libssl's, which TLS reports read, are still loaded. Only the texts are left out: an error still has its code,
/// and "openssl errstr CODE" tells it. Nothing else is started here, so the configuration and every check of a
/// certificate or a signature are as the libraries make them.
void StartCryptoWithoutErrorTexts() {
    OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS, nullptr);
}
[[gnu::used, gnu::retain, gnu::section(".preinit_array")]] void (*startCrypto)() = &StartCryptoWithoutErrorTexts;

/// The path below the root, or nothing for a request outside it. Compared in a time that tells nothing of the root.
std::optional<std::string> PathBelow(std::string_view root, const std::string& path) {
    if (path.size() < root.size() || CRYPTO_memcmp(path.data(), root.data(), root.size()) != 0 ||
        (path.size() > root.size() && path[root.size()] != '/')) {
        return std::nullopt;
    }
    return path.substr(root.size());
}

void Answer(StandInServer& server, const engine::HttpRequest& request, httplib::Response& response) {
    const engine::HttpResponse reply = server.Handle(request);
    response.status = reply.status;
    response.set_content(reply.body, reply.Header("Content-Type").value_or("text/plain"));
}

/// The library would refuse a form of more than 8 kB if it read the body itself.
void AnswerPost(StandInServer& server, std::string path, const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& read) {
    engine::HttpRequest post{.method = engine::HttpRequest::Method::Post, .url = std::move(path)};
    const auto append = [&post](const char* bytes, std::size_t count) {
        return post.body.append(bytes, count).size() <= Call::kMaxBytes;
    };
    if (!request.is_multipart_form_data() && read(append)) {
        Answer(server, post, response);
    } else if (response.status != Refusal::kTooLarge) {
        response.status = Refusal::kBadRequest;
    }
}

/// Waits until `fd` can be read or written, as `events` says, but not past `deadline`.
bool AwaitSocket(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd entry{.fd = fd, .events = events, .revents = 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(std::min<long>(left, 60'000)));
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

void Close(int fd) {
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

/// A connection whose header the listener has already taken in: the library reads that first, then the socket.
class Connection final : public httplib::Stream {
public:
    Connection(int fd, std::string received, Clock::time_point readDeadline)
        : _fd(fd), _received(std::move(received)), _readDeadline(readDeadline) {}

    bool is_readable() const override { return _next < _received.size() || AwaitSocket(_fd, POLLIN, _readDeadline); }
    bool is_writable() const override { return AwaitSocket(_fd, POLLOUT, Clock::now() + kWriteTimeout); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (_next < _received.size()) {
            const std::size_t count = std::min(size, _received.size() - _next);
            std::memcpy(bytes, _received.data() + _next, count);
            _next += count;
            return static_cast<ssize_t>(count);
        }
        while (AwaitSocket(_fd, POLLIN, _readDeadline)) {
            const ssize_t count = ::recv(_fd, bytes, size, 0);
            if (count >= 0 || (errno != EAGAIN && errno != EINTR)) {
                return count;
            }
        }
        return -1;
    }
    ssize_t write(const char* bytes, std::size_t size) override {
        const Clock::time_point deadline = Clock::now() + kWriteTimeout;
        while (AwaitSocket(_fd, POLLOUT, deadline)) {
            const ssize_t count = ::send(_fd, bytes, size, MSG_NOSIGNAL);
            if (count >= 0 || (errno != EAGAIN && errno != EINTR)) {
                return count;
            }
        }
        return -1;
    }
    // Nothing here asks who is at the other end: the root tells the game from anyone else.
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    int socket() const override { return _fd; }

private:
    int _fd;
    std::string _received;
    std::size_t _next = 0;
    Clock::time_point _readDeadline;
};

} // namespace

/// The library's parsing, routing and replies, on connections that the listener accepted itself.
class HttpListener::Server final : public httplib::Server {
public:
    /// The listening socket, which is the caller's to close from now on.
    int TakeSocket() { return svr_sock_.exchange(INVALID_SOCKET); }
    void Process(Connection& connection) {
        bool closed = false;
        process_request(connection, /*close_connection=*/true, closed, [](httplib::Request&) {});
    }
};

/// Takes the connections and gathers their headers, on one thread, with a bound on each one's size and time.
struct HttpListener::Door {
    struct Waiting {
        int fd;
        Clock::time_point opened;
        std::string received;
    };
    enum class Progress { More, Whole, TooLarge, Gone };

    Door(int listening, std::function<void(Waiting&&)> pass) : listening(listening), pass(std::move(pass)) {
        if (wake < 0) {
            ::close(listening);
            throw std::runtime_error(fmt::format("The stand-in server cannot run: {}", std::strerror(errno)));
        }
        ::fcntl(listening, F_SETFL, ::fcntl(listening, F_GETFL) | O_NONBLOCK);
        // The library listens with a short backlog; connections are taken here at once, whoever opens them.
        ::listen(listening, SOMAXCONN);
    }
    ~Door() {
        for (const Waiting& connection : waiting) {
            Close(connection.fd);
        }
        ::close(listening);
        ::close(wake);
    }

    void Stop() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof one);
    }

    void Run() {
        std::vector<pollfd> entries;
        for (;;) {
            const Clock::time_point now = Clock::now();
            const bool accepting = now >= acceptAgain;
            entries.assign({{.fd = wake, .events = POLLIN, .revents = 0},
                            {.fd = accepting ? listening : -1, .events = POLLIN, .revents = 0}});
            for (const Waiting& connection : waiting) {
                entries.push_back({.fd = connection.fd, .events = POLLIN, .revents = 0});
            }
            // The oldest is the first to time out.
            Clock::time_point until =
                waiting.empty() ? now + std::chrono::minutes(1) : waiting.front().opened + kHeaderTimeout;
            if (!accepting) {
                until = std::min(until, acceptAgain);
            }
            const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
            if (::poll(entries.data(), entries.size(), static_cast<int>(std::max<long>(timeout, 0))) < 0 &&
                errno != EINTR) {
                return;
            }
            if (entries[0].revents != 0) {
                return;
            }
            for (std::size_t index = 0; index < waiting.size(); ++index) {
                if (entries[index + 2].revents != 0) {
                    Read(waiting[index]);
                }
            }
            std::erase_if(waiting, [](const Waiting& connection) { return connection.fd < 0; });
            while (!waiting.empty() && Clock::now() >= waiting.front().opened + kHeaderTimeout) {
                Close(waiting.front().fd);
                waiting.pop_front();
            }
            if (entries[1].revents != 0) {
                Accept();
            }
        }
    }

    /// A few at a time, so that the headers of those taken before are read before a crowd of new ones can push
    /// them out.
    void Accept() {
        for (std::size_t taken = 0; taken < kMaxWaiting / 4; ++taken) {
            const int fd = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) {
                    continue;
                }
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    acceptAgain = Clock::now() + kAcceptPause;
                }
                return;
            }
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            if (waiting.size() == kMaxWaiting) {
                Close(waiting.front().fd);
                waiting.pop_front();
            }
            waiting.push_back({.fd = fd, .opened = Clock::now(), .received = {}});
        }
    }

    /// Takes in what has come, and passes on or closes a connection that is done waiting, which leaves its `fd` -1.
    void Read(Waiting& connection) {
        switch (Receive(connection)) {
            case Progress::More: return;
            case Progress::Whole: pass(std::move(connection)); break;
            case Progress::TooLarge: {
                [[maybe_unused]] const ssize_t sent =
                    ::send(connection.fd, kTooLarge.data(), kTooLarge.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                Close(connection.fd);
                break;
            }
            case Progress::Gone: Close(connection.fd); break;
        }
        connection.fd = -1;
    }

    static Progress Receive(Waiting& connection) {
        std::string& received = connection.received;
        const std::size_t before = received.size();
        // One byte past the bound tells a header that is too large.
        received.resize(kMaxHeaderBytes + 1);
        const ssize_t count = ::recv(connection.fd, received.data() + before, received.size() - before, 0);
        received.resize(before + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        if (count < 0) {
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Progress::More : Progress::Gone;
        }
        if (count == 0) {
            return Progress::Gone;
        }
        const std::size_t end = received.find(kHeaderEnd, before < kHeaderEnd.size() ? 0 : before - kHeaderEnd.size());
        if (end != std::string::npos && end + kHeaderEnd.size() <= kMaxHeaderBytes) {
            return Progress::Whole;
        }
        return received.size() > kMaxHeaderBytes ? Progress::TooLarge : Progress::More;
    }

    int listening;
    int wake = ::eventfd(0, EFD_CLOEXEC);
    std::function<void(Waiting&&)> pass;
    /// In the order in which they opened.
    std::deque<Waiting> waiting;
    Clock::time_point acceptAgain;
};

HttpListener::HttpListener(const std::shared_ptr<StandInServer>& server, std::string root)
    : HttpListener(
          [&server] {
              std::promise<std::shared_ptr<StandInServer>> made;
              made.set_value(server);
              return made.get_future().share();
          }(),
          std::move(root)) {}

HttpListener::HttpListener(std::shared_future<std::shared_ptr<StandInServer>> server, std::string root)
    : _http(std::make_unique<Server>()) {
    // Outside the root nothing is served, so nothing of such a request is read past its header.
    _http->set_pre_routing_handler([root](const httplib::Request& request, httplib::Response& response) {
        if (PathBelow(root, request.path)) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        response.status = Refusal::kNotFound;
        return httplib::Server::HandlerResponse::Handled;
    });
    _http->set_payload_max_length(Call::kMaxBytes);
    _http->Get(".*", [server, root](const httplib::Request& request, httplib::Response& response) {
        Answer(*server.get(), engine::HttpRequest::Get(PathBelow(root, request.path).value_or("")), response);
    });
    _http->Post(".*", [server, root](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        AnswerPost(*server.get(), PathBelow(root, request.path).value_or(""), request, response, read);
    });

    const int port = _http->bind_to_any_port(kHost);
    if (port < 0) {
        throw std::runtime_error("The stand-in server found no free port");
    }
    _url = fmt::format("http://{}:{}{}", kHost, port, root);
    _door = std::make_unique<Door>(_http->TakeSocket(), [this](Door::Waiting&& connection) {
        _workers->enqueue([this, fd = connection.fd, received = std::move(connection.received),
                           opened = connection.opened] { Serve(fd, received, opened); });
    });
    // Last of all: its threads must be shut down before it is destroyed.
    _workers = std::make_unique<httplib::ThreadPool>(kThreadCount);
    _thread = std::jthread([this] { _door->Run(); });
}

HttpListener::~HttpListener() {
    _door->Stop();
    _thread.join();
    // The requests already passed on are answered, each within its time.
    _workers->shutdown();
}

void HttpListener::Serve(int connection, std::string received, Clock::time_point opened) {
    Connection stream(connection, std::move(received), opened + kRequestTimeout);
    _http->Process(stream);
    Close(connection);
}

} // namespace quendrix::standins
