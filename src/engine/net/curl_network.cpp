#include "engine/net/curl_network.h"

#include <cctype>
#include <chrono>
#include <cmath>

#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/guard.h"
#include "engine/values/number_text.h"
#include "engine/values/strings.h"

namespace quendrix::engine {
namespace {

constexpr long kPingTimeoutMilliseconds = 5000;
constexpr long kMaxRedirects = 8;
constexpr std::chrono::milliseconds kGraceAtExit(250);

/// An address taken apart. A later `Resolve` reads a relative address against the one before.
class UrlParts {
public:
    explicit UrlParts(const std::string& url, unsigned int flags = 0) { Resolve(url, flags); }

    bool Resolve(const std::string& url, unsigned int flags = 0) {
        return curl_url_set(_parts.get(), CURLUPART_URL, url.c_str(), flags) == CURLUE_OK;
    }
    std::string Part(CURLUPart which) const {
        char* text = nullptr;
        curl_url_get(_parts.get(), which, &text, CURLU_DEFAULT_PORT);
        const std::unique_ptr<char, decltype(&curl_free)> owner(text, &curl_free);
        return text != nullptr ? text : "";
    }
    /// Scheme, host and port, in lower case: "https://example:443".
    std::string Origin() const {
        std::string origin =
            fmt::format("{}://{}:{}", Part(CURLUPART_SCHEME), Part(CURLUPART_HOST), Part(CURLUPART_PORT));
        std::ranges::transform(origin, origin.begin(), [](unsigned char c) { return std::tolower(c); });
        return origin;
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> _parts{curl_url(), &curl_url_cleanup};
};

/// The same host and port as plain http, so that connecting involves no TLS handshake.
std::string PlainAddress(const std::string& url) {
    const UrlParts parts(url, CURLU_GUESS_SCHEME);
    return "http://" + parts.Part(CURLUPART_HOST) + ":" + parts.Part(CURLUPART_PORT);
}

/// The status of a status line, such as "HTTP/1.1 307 Temporary Redirect"; 0 for any other line.
int StatusOfLine(std::string_view line) {
    if (!line.starts_with("HTTP/") || line.find(' ') == line.npos) {
        return 0;
    }
    return ParseInteger<int>(Trim(line.substr(line.find(' ') + 1, 3))).value_or(0);
}

/// The option replaces the user's own list of hosts that bypass the proxy, so that list is carried over.
std::string HostsWithoutProxy() {
    std::string hosts = "localhost,127.0.0.1,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const char* own = std::getenv(variable)) {
            return own == std::string_view("*") ? own : hosts + "," + own;
        }
    }
    return hosts;
}

bool HasOutsideInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if ((family == AF_INET || family == AF_INET6) &&
            (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) {
            return true;
        }
    }
    return false;
}

} // namespace

/// One request or ping, and its libcurl handle.
class CurlNetwork::Transfer {
public:
    Transfer(CURLM* multi, std::shared_ptr<HttpCall> call) : _multi(multi), _call(std::move(call)) {
        const HttpRequest& request = _call->Request();
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::AppendBody);
        Set(CURLOPT_WRITEDATA, this);
        // A length announced beyond it ends the transfer before the body; AppendBody catches the others.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
        if (!request.body.empty()) {
            _origin = UrlParts(request.url).Origin();
            Set(CURLOPT_HEADERFUNCTION, &Transfer::ReadHeader);
            Set(CURLOPT_HEADERDATA, this);
        }
        if (request.method == HttpRequest::Method::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
        _headers = curl_slist_append(_headers, "Expect:");
        for (const auto& [name, value] : request.headers) {
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headers);
        Begin(request.url, std::lround(std::ceil(request.timeoutSeconds * 1000)));
    }

    /// Unprivileged programs may not send ICMP, so a ping is a TCP connection that is dropped at once.
    Transfer(CURLM* multi, std::shared_ptr<Ping> ping, const std::string& url) : _multi(multi), _ping(std::move(ping)) {
        Set(CURLOPT_NOPROXY, "*");
        Set(CURLOPT_CONNECT_ONLY, 1L);
        Begin(PlainAddress(url), kPingTimeoutMilliseconds);
    }

    ~Transfer() {
        curl_multi_remove_handle(_multi, _handle);
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Owns(const CURL* handle) const { return handle == _handle; }
    bool IsCancelled() const { return _call && _call->IsDone(); }
    void SetResult(CURLcode result) { _result = result; }

    void ReportProgress() const {
        const auto total = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        if (_call && total > 0) {
            _call->SetProgress(static_cast<float>(_body.size()) / static_cast<float>(total));
        }
    }

    void Finish() {
        if (_call) {
            _call->Finish(TakeResponse());
            return;
        }
        _ping->isDone = true;
        if (_result == CURLE_OK) {
            const auto lookup = Info<curl_off_t>(CURLINFO_NAMELOOKUP_TIME_T);
            _ping->milliseconds = static_cast<int>((Info<curl_off_t>(CURLINFO_CONNECT_TIME_T) - lookup) / 1000);
        }
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_handle, option, value);
    }

    template <class T>
    T Info(CURLINFO item) const {
        T value{};
        curl_easy_getinfo(_handle, item, &value);
        return value;
    }

    void Begin(const std::string& url, long timeoutMilliseconds) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
        // Otherwise dropping a transfer waits for its name lookup, which can stall a frame for seconds.
        Set(CURLOPT_QUICK_EXIT, 1L);
        curl_multi_add_handle(_multi, _handle);
    }

    static std::size_t AppendBody(char* bytes, std::size_t /*size*/, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self._body.size() + count > kMaxReplyBytes) {
            self._isTooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        self._body.append(bytes, count);
        return count;
    }

    /// Ends the transfer at a redirect that would take the body to another origin, before anything goes there.
    static std::size_t ReadHeader(char* bytes, std::size_t /*size*/, std::size_t count, void* data) {
        auto& transfer = *static_cast<Transfer*>(data);
        const std::string_view line(bytes, count);
        if (const int status = StatusOfLine(line); status != 0) {
            transfer._status = status;
        } else if (transfer._status / 100 == 3 && EqualsIgnoreCase(line.substr(0, 9), "location:")) {
            UrlParts target(transfer.Info<const char*>(CURLINFO_EFFECTIVE_URL));
            if (!target.Resolve(std::string(Trim(line.substr(line.find(':') + 1)))) ||
                target.Origin() != transfer._origin) {
                transfer._leftOrigin = true;
                return CURL_WRITEFUNC_ERROR;
            }
        }
        return count;
    }

    HttpResponse TakeResponse() {
        if (_leftOrigin) {
            return HttpResponse::Failure(TransportError::Redirected, "The server redirected the request elsewhere");
        }
        if (_result == CURLE_FILESIZE_EXCEEDED || _isTooLarge) {
            return HttpResponse::Failure(TransportError::TooLarge,
                                         fmt::format("The reply is larger than {} bytes", kMaxReplyBytes));
        }
        if (_result != CURLE_OK) {
            const auto error =
                _result == CURLE_OPERATION_TIMEDOUT ? TransportError::Timeout : TransportError::Connection;
            return HttpResponse::Failure(error, curl_easy_strerror(_result));
        }
        HttpResponse response{static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE)), std::move(_body)};
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(_handle, CURLH_HEADER, -1, header)) != nullptr) {
            response.headers.emplace_back(header->name, header->value);
        }
        return response;
    }

    CURLM* _multi;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::shared_ptr<HttpCall> _call;
    std::shared_ptr<Ping> _ping;
    std::string _body;
    CURLcode _result = CURLE_OK;
    /// Of the request, when it has a body to keep there.
    std::string _origin;
    /// Of the latest status line.
    int _status = 0;
    bool _leftOrigin = false;
    bool _isTooLarge = false;
};

CurlNetwork::CurlNetwork(bool serverIsLocal) : _serverIsLocal(serverIsLocal) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

CurlNetwork::~CurlNetwork() {
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->IsCancelled(); });
    const auto deadline = std::chrono::steady_clock::now() + kGraceAtExit;
    int running = 0;
    while (curl_multi_perform(_multi, &running) == CURLM_OK && running > 0 &&
           std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(_multi, nullptr, 0, 10, nullptr);
    }
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

NetworkReachability CurlNetwork::Reachability() const {
    return _serverIsLocal || HasOutsideInterface() ? NetworkReachability::ViaLocalArea
                                                   : NetworkReachability::NotReachable;
}

std::shared_ptr<const Ping> CurlNetwork::StartPing(const std::string& url) {
    auto ping = std::make_shared<Ping>();
    _transfers.push_back(std::make_unique<Transfer>(_multi, ping, url));
    SetOff();
    return ping;
}

void CurlNetwork::Start(std::shared_ptr<HttpCall> call) {
    _transfers.push_back(std::make_unique<Transfer>(_multi, std::move(call)));
    SetOff();
}

void CurlNetwork::SetOff() {
    // Each step of a transfer waits for a call like this one: the first begins to connect, and the second finds a
    // server on this machine connected and sends the request. Were they left to the next frames' polls, its reply would
    // take two frames longer to come, and at start-up each frame is a long one.
    for (int step = 0; step < 2; ++step) {
        int running = 0;
        curl_multi_perform(_multi, &running);
    }
}

void CurlNetwork::Poll() {
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->IsCancelled(); });
    if (_transfers.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(_multi, &running);
    for (const auto& transfer : _transfers) {
        transfer->ReportProgress();
    }
    for (const auto& transfer : TakeFinished()) {
        Guarded([&] { transfer->Finish(); });
    }
}

std::vector<std::unique_ptr<CurlNetwork::Transfer>> CurlNetwork::TakeFinished() {
    std::vector<std::unique_ptr<Transfer>> finished;
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &waiting)) {
        const auto transfer =
            std::ranges::find_if(_transfers, [&](const auto& each) { return each->Owns(message->easy_handle); });
        (*transfer)->SetResult(message->data.result);
        finished.push_back(std::move(*transfer));
        _transfers.erase(transfer);
    }
    return finished;
}

} // namespace quendrix::engine

/// GnuTLS comes only as a dependency of libcurl's own (for RTMP and LDAP, which are never spoken here: libcurl's TLS is
/// OpenSSL's) and would start itself as it is loaded, some 1 MiB resident, unless the program defines this. Whatever
/// did use it would still start it with `gnutls_global_init`. The game's and the bench's links export it.
extern "C" int _gnutls_global_init_skip() { // NOLINT(bugprone-reserved-identifier)
    return 1;
}
