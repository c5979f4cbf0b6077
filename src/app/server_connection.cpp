#include "app/server_connection.h"

#include <algorithm>
#include <fstream>
#include <future>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/net/curl_network.h"
#include "engine/net/in_process_network.h"
#include "foundation/network/internet_connection_controller.h"
#include "gm_client/config/client_settings.h"
#include "gm_client/wire/zan_gm_security.h"
#include "standins/server/http_listener.h"

namespace quendrix::app {
namespace {

using gm_client::ClientSettings;

constexpr const char* kDefaultSettings = "settings/default.json";
constexpr const char* kDatabaseName = "server.db";

// The shipped configuration is under 1 kB: a thousand lines of it would still fit.
constexpr std::size_t kMaxConfigBytes = 64 * 1024;
// Every remote setting that the game knows, each with a default as long as the longest, fills under 16 kB. Reading
// settings costs time that grows with the square of their number: a file of this size of the smallest settings still
// starts the game within a second or two.
constexpr std::size_t kMaxSettingsBytes = 256 * 1024;

/// Reads no more than one byte past `maxBytes`, so that a file of any size, or one without end, costs that at most.
std::string ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path)) {
        throw std::runtime_error(fmt::format("Cannot read {}", path.string()));
    }
    std::string text(maxBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > maxBytes) {
        throw std::runtime_error(
            fmt::format("{} is larger than {} kB, which no file of its kind reaches", path.string(), maxBytes / 1024));
    }
    return text;
}

ClientSettings ReadConfigFile(const std::filesystem::path& path) {
    const engine::DataNode root = engine::DataNode::Parse(ReadFile(path, kMaxConfigBytes), path.string());
    return engine::Field{&root}.As<ClientSettings>();
}

standins::ServerSettings ReadSettingsFile(const std::filesystem::path& path) {
    return path.empty() ? standins::ServerSettings::Parse(engine::Assets::Text(kDefaultSettings), kDefaultSettings)
                        : standins::ServerSettings::Parse(ReadFile(path, kMaxSettingsBytes), path.string());
}

std::string CheckedAddress(std::string url) {
    if (!url.empty() && !url.starts_with("http://") && !url.starts_with("https://")) {
        throw std::runtime_error("The server's address must begin with http:// or https://");
    }
    return url.erase(url.find_last_not_of('/') + 1);
}

/// 192 random bits, fit for an address.
std::string FreshSecret() {
    std::string secret =
        gm_client::ZanGmSecurity::GenerateRandomBase64String() + gm_client::ZanGmSecurity::GenerateRandomBase64String();
    std::ranges::replace(secret, '+', '-');
    std::ranges::replace(secret, '/', '_');
    return secret;
}

} // namespace

ServerConnection::ServerConnection(std::shared_ptr<engine::Clock> clock) : _clock(std::move(clock)) {}

ServerConnection::~ServerConnection() = default;

void ServerConnection::Open(const Options& options) {
    ClientSettings& client = ClientSettings::Current();
    if (!options.configFile.empty()) {
        client = ReadConfigFile(options.configFile);
    }
    client.baseUrl = CheckedAddress(options.serverUrl.empty() ? client.baseUrl : options.serverUrl);

    if (options.offline) {
        engine::Network::Use<engine::InProcessNetwork>().SetReachability(engine::NetworkReachability::NotReachable);
    } else if (engine::FindService<engine::Network>() == nullptr) {
        if (client.baseUrl.empty()) {
            client.baseUrl = StartStandIn(options);
        } else if (!options.settingsFile.empty()) {
            throw std::runtime_error("--settings is for the stand-in server, but the configuration names another");
        }
        engine::Network::Use<engine::CurlNetwork>(IsLoopback(client.baseUrl));
    }
    foundation::InternetConnectionController::SetPingTarget(client.baseUrl);
}

std::string ServerConnection::StartStandIn(const Options& options) {
    // Any process on the machine can reach the port, and the configured secret ships with the game. Secrets of this
    // start alone, which never leave the process, let the stand-in know its game from them: one for the handshake,
    // and one in the address for the calls that carry no token.
    ClientSettings& client = ClientSettings::Current();
    client.secretKey = FreshSecret();
    const std::filesystem::path database = options.dataDirectory.empty() ? "" : options.dataDirectory / kDatabaseName;
    // Made on a thread of its own: making its file waits for the disk, and the game's first frame must not. That thread
    // touches nothing of the application: what the server needs of the assets is read here.
    const std::shared_future<std::shared_ptr<standins::StandInServer>> server =
        std::async(std::launch::async, [client, settings = ReadSettingsFile(options.settingsFile),
                                        assets = standins::FeatureAssets::Read(), clock = _clock, database]() mutable {
            return std::make_shared<standins::StandInServer>(client, std::move(settings), clock, database, assets);
        }).share();
    _standIn = std::make_unique<standins::HttpListener>(server, "/" + FreshSecret());
    engine::Event<>& frame = engine::Application::On(engine::Phase::Update);
    _telling = frame.Subscribe(this, [this, server, &frame] {
        if (server.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        frame.Unsubscribe(std::exchange(_telling, engine::Token::None));
        try {
            for (const std::string& warning : server.get()->StartWarnings()) {
                engine::Log::Warning(warning);
            }
        } catch (const std::exception& error) {
            engine::Log::Error(fmt::format("The stand-in server did not start: {}", error.what()));
        }
    });
    return _standIn->Url();
}

bool IsLoopback(std::string_view url) {
    std::string_view host = url.substr(url.find("://") + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    if (host.starts_with("[::1]")) {
        return true;
    }
    host = host.substr(0, host.find(':'));
    return host == "localhost" || (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

} // namespace quendrix::app
