#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quendrix::engine {

/// Names and values in the order they were added.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// The body of a form POST.
class HttpForm {
public:
    static HttpForm Decode(std::string_view body);
    std::string Encode() const;

    void AddField(std::string name, std::string value) { _fields.emplace_back(std::move(name), std::move(value)); }
    /// The first field of that name.
    std::optional<std::string> Find(std::string_view name) const;
    const HttpFields& Fields() const { return _fields; }

private:
    HttpFields _fields;
};

/// A body is always sent whole: never in chunks, never after an expect-continue handshake. The body is where a secret,
/// a token or a player's data travel, so a request with one follows redirects only within its origin.
struct HttpRequest {
    enum class Method { Get, Post };

    static HttpRequest Get(std::string url, float timeoutSeconds = 0);
    static HttpRequest Post(std::string url, const HttpForm& form, float timeoutSeconds = 0);

    /// The address without scheme, host and query: "/tracker/initialize".
    std::string Path() const;

    Method method = Method::Get;
    std::string url;
    HttpFields headers;
    std::string body;
    /// Real seconds for the whole exchange; 0 for no limit.
    float timeoutSeconds = 0;
};

/// The longest body of a reply. A longer one is cut off as it arrives and fails the request, as a time-out does. The
/// largest that the game meets, a leaderboard's, is some 25 kB.
constexpr std::size_t kMaxReplyBytes = 8 << 20;

/// Why no complete reply arrived. An error status is a reply, not one of these.
enum class TransportError {
    None,
    Connection,
    Timeout,
    Cancelled,
    /// The body went beyond kMaxReplyBytes.
    TooLarge,
    /// The reply sent a request that carries a body to another origin.
    Redirected,
};

struct HttpResponse {
    static HttpResponse Failure(TransportError error, std::string detail);

    /// A reply arrived and its status is below 400.
    bool Succeeded() const { return transportError == TransportError::None && status > 0 && status < 400; }
    /// For the log; empty on success.
    std::string Error() const;
    /// Names match in any letter case.
    std::optional<std::string> Header(std::string_view name) const;

    /// 0 when no reply arrived.
    int status = 0;
    std::string body;
    HttpFields headers;
    TransportError transportError = TransportError::None;
    std::string transportDetail;
};

/// A request under way. Poll it from a routine or give Network::Send a callback. Letting go of it cancels nothing.
class HttpCall {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpCall(HttpRequest request, Callback onDone) : _request(std::move(request)), _onDone(std::move(onDone)) {}

    const HttpRequest& Request() const { return _request; }
    bool IsDone() const { return _isDone; }
    /// The share of the reply that has arrived, 0 to 1; 0 while its size is unknown.
    float Progress() const { return _progress; }
    /// Meaningful once done.
    const HttpResponse& Response() const { return _response; }

    /// Makes the call done at once, without its callback. Harmless when it is done already.
    void Cancel();

    /// For implementations of Network. A second Finish does nothing.
    void SetProgress(float progress) { _progress = progress; }
    void Finish(HttpResponse response);

private:
    HttpRequest _request;
    Callback _onDone;
    HttpResponse _response;
    float _progress = 0;
    bool _isDone = false;
};

} // namespace quendrix::engine
