#include "standins/server/http_listener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/crypto.h>

namespace quendrix::standins {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kThreadCount = 2;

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

} // namespace

HttpListener::HttpListener(const std::shared_ptr<StandInServer>& server, std::string root)
    : HttpListener(
          [&server] {
              std::promise<std::shared_ptr<StandInServer>> made;
              made.set_value(server);
              return made.get_future().share();
          }(),
          std::move(root)) {}

HttpListener::HttpListener(std::shared_future<std::shared_ptr<StandInServer>> server, std::string root)
    : _http(std::make_unique<httplib::Server>()) {
    _http->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    _http->set_tcp_nodelay(true);
    _http->set_payload_max_length(Call::kMaxBytes);
    // An idle connection would hold a thread, and the end of the game with it.
    _http->set_keep_alive_max_count(1);
    _http->Get(".*", [server, root](const httplib::Request& request, httplib::Response& response) {
        if (const std::optional<std::string> path = PathBelow(root, request.path)) {
            Answer(*server.get(), engine::HttpRequest::Get(*path), response);
        } else {
            response.status = Refusal::kNotFound;
        }
    });
    _http->Post(".*", [server, root](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        if (std::optional<std::string> path = PathBelow(root, request.path)) {
            AnswerPost(*server.get(), std::move(*path), request, response, read);
        } else {
            response.status = Refusal::kNotFound;
        }
    });

    const int port = _http->bind_to_any_port(kHost);
    if (port < 0) {
        throw std::runtime_error("The stand-in server found no free port");
    }
    _url = fmt::format("http://{}:{}{}", kHost, port, root);
    _thread = std::jthread([this] { _http->listen_after_bind(); });
    // Until it runs, it would not hear `stop`.
    while (!_http->is_running()) {
        std::this_thread::yield();
    }
}

HttpListener::~HttpListener() {
    _http->stop();
}

} // namespace quendrix::standins
