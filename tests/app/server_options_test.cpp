/*
 * Starts the whole game from command-line arguments, over real sockets, and checks what the
 * server, configuration, settings and offline options do to it. The fixture keeps one temporary
 * folder for the length of a test while each Run replaces the game, so a later run finds what an
 * earlier one stored. Frames are run by hand, in Run and in Post, because nothing else in the
 * fixture drives the application.
 */
#include <fstream>
#include <thread>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/net/network.h"
#include "gm_client/config/client_settings.h"
#include "gm_client/settings/remote_settings.h"
#include "gm_client/zan_gm.h"
#include "player/config/game_config.h"
#include "standins/server/http_listener.h"
#include "support/engine_test.h"
#include "support/test_paths.h"

namespace quendrix::app {
namespace {

using gm_client::ZanGm;

class ServerOptions : public testing::Test, public support::LogWatcher {
public:
    // The file goes beside the data folder, not into it, so FileHolding never sees it. The stream
    // is a temporary and closes at the end of its statement, so the text is on disk before a Run
    // reads it.
    std::string Write(const std::string& name, std::string_view text) {
        std::ofstream(_folder.Path() / name) << text;
        return _folder.Path() / name;
    }

    /// Starts the game as the command line says, over real sockets, and runs it until its settings are ready.
    void Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"quendrix", "--data-dir", _folder.Path() / "data"});
        // These pointers borrow the characters of `arguments`, which must stay unchanged while
        // argv is in use.
        std::vector<const char*> argv;
        std::ranges::transform(arguments, std::back_inserter(argv), &std::string::c_str);
        const auto clock = std::make_shared<engine::SystemClock>();
        // The arguments of emplace, parsing included, are evaluated before it destroys the old
        // value. Without this reset the former game would still be alive while the new options are
        // parsed.
        _game.reset();
        _game.emplace(std::get<Options>(ParseOptions(static_cast<int>(argv.size()), argv.data())), clock);
        // Comes before Start, so that what the start itself logs can be looked up with Logged.
        Watch();
        _game->Start();
        // The bound of 10,000 frames, each after a sleep of at least a millisecond, makes a start
        // that never finishes fail below instead of hanging.
        for (int frame = 0; frame < 10'000 && !ZanGm::RemoteSettings().IsInitialized(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            _game->Application().RunFrame();
        }
        // Holds for offline and failed starts too: the settings become ready even when no server
        // has accepted the game. A failure here leaves only Run, not the test that called it.
        ASSERT_TRUE(ZanGm::RemoteSettings().IsInitialized());
    }

    /// Sends the form over the game's own network, as another program on the machine could.
    engine::HttpResponse Post(const std::string& url, const engine::HttpForm& form) {
        // Needs a game that Run has started, as its frames carry the call.
        const auto call = engine::Network::Current().Send(engine::HttpRequest::Post(url, form, 10));
        for (int frame = 0; frame < 10'000 && !call->IsDone(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            _game->Application().RunFrame();
        }
        return call->Response();
    }

    std::filesystem::path DataFolder() const { return _folder.Path() / "data"; }

    /// The name of a file in the data folder that holds the text, or "".
    std::string FileHolding(const std::string& text) const {
        // Looks at the top level only, and reads each file as bytes, so text inside a binary file
        // is found as well. The iterator throws if the folder does not exist, so a Run has to come
        // first.
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path() / "data")) {
            std::ifstream file(entry.path(), std::ios::binary);
            if (std::string(std::istreambuf_iterator<char>(file), {}).find(text) != std::string::npos) {
                return entry.path().filename();
            }
        }
        return "";
    }

private:
    // Declared before the game, so it is destroyed after it: the data folder is still there while
    // the game shuts down.
    support::TemporaryDirectory _folder;
    std::optional<Game> _game;
};

TEST_F(ServerOptions, SettingsFromTheStandInTakeEffectAndStillDoOffline) {
    Run({"--settings", Write("short.json", R"({"matchTime":20})")});
    EXPECT_TRUE(ZanGm::IsInitialized());
    EXPECT_EQ(player::GameConfig::Instance().MatchTime.Value(), 20);

    // The 20 can now come only from what the first run left in the data folder.
    Run({"--offline"});
    EXPECT_EQ(ZanGm::Status(), ZanGm::InitializationStatus::WaitingToConnectInternet);
    EXPECT_EQ(player::GameConfig::Instance().MatchTime.Value(), 20);

    // Connected again, but without the settings file: the stored 20 must not linger, and IsUpdated
    // is false because no settings supply a match time any more.
    Run({});
    EXPECT_TRUE(player::GameConfig::Instance().CrEnabled.Value());
    EXPECT_FALSE(player::GameConfig::Instance().MatchTime.IsUpdated());
}

TEST_F(ServerOptions, AnotherServerIsReachedWithTheKeysOfAnotherConfiguration) {
    // A stand-in reads its rules from the assets of a running application.
    Run({"--offline"});
    // Lives to the end of the test, so both runs below can reach it.
    const standins::HttpListener other(std::make_shared<standins::StandInServer>(
        gm_client::ClientSettings{.gameId = 7, .secretKey = "other", .keyPrefix = "12345678"},
        standins::ServerSettings(), std::make_shared<engine::SystemClock>()));
    // The game still carries its usual keys, which this server does not know, so it is refused.
    Run({"--server", other.Url()});
    EXPECT_EQ(ZanGm::Status(), ZanGm::InitializationStatus::Failed);

    const std::string config = Write("other.yaml",
                                     "{gameId: 7, secretKey: other, keyPrefix: '12345678', "
                                     "packageId: p, androidStorePage: a, iosStorePage: i}");
    // The configuration repeats the listener's game id, secret and prefix. The slash at the end of
    // the address must make no difference.
    Run({"--server", other.Url() + "/", "--config", config});
    EXPECT_TRUE(ZanGm::IsInitialized());
}

TEST_F(ServerOptions, TheStandInOfTheGameAnswersThatGameAlone) {
    Run({});
    const auto& shipped = *engine::Assets::Load<gm_client::ClientSettings>(gm_client::ClientSettings::kAssetName);
    // Both are copies, so they keep this run's values after the second Run below has replaced the
    // current settings.
    const std::string address = gm_client::ClientSettings::Current().baseUrl;
    const std::string secret = gm_client::ClientSettings::Current().secretKey;
    EXPECT_NE(secret, shipped.secretKey);
    ASSERT_TRUE(ZanGm::IsInitialized());

    // What a neighbour can know: the port, the shipped secret, and the ids of the device and player in the data folder.
    const std::string port = address.substr(0, address.find('/', std::string_view("http://").size()));
    const auto form = [](const engine::HttpFields& fields) {
        engine::HttpForm form;
        for (const auto& [name, value] : fields) {
            form.AddField(name, value);
        }
        return form;
    };
    const engine::HttpForm handshake = form({{"gameId", std::to_string(shipped.gameId)},
                                             {"secretKey", shipped.secretKey},
                                             {"deviceId", ZanGm::Config().DeviceId()},
                                             {"locale", "en-US"}});
    const engine::HttpForm score = form({{"gameId", std::to_string(shipped.gameId)},
                                         {"playerId", std::to_string(ZanGm::PlayerId())},
                                         {"countryCode", "US"},
                                         {"lbPlayerData", "{}"}});
    // The first two lack the path that is part of this run's address, so they get 404 whatever
    // they carry. The third has the whole address but the shipped secret in place of the run's
    // own, hence 401.
    for (const auto& [url, sent, status] : std::vector<std::tuple<std::string, engine::HttpForm, int>>{
             {port + "/tracker/initialize", handshake, 404},
             {port + "/leaderboard/refreshLeaderboardData", score, 404},
             {address + "/tracker/initialize", handshake, 401},
         }) {
        const engine::HttpResponse refusal = Post(url, sent);
        EXPECT_EQ(refusal.status, status) << url;
        EXPECT_THAT(refusal.body, testing::Not(testing::HasSubstr("token"))) << url;
    }
    // The game's token still holds, and its calls without one are still served.
    engine::HttpForm own = ZanGm::CreatePlayerRequest();
    own.AddField("keys", "");
    EXPECT_EQ(Post(address + "/tracker/updateSessionDataSuccess", own).body, R"({"ServerReturnCode":0})");
    // The same form got 404 above; only the address differs.
    EXPECT_EQ(Post(address + "/leaderboard/refreshLeaderboardData", score).status, 200);

    Run({});
    EXPECT_NE(gm_client::ClientSettings::Current().secretKey, secret) << "made afresh at each start";
    const std::string root = address.substr(port.size() + 1);
    EXPECT_NE(gm_client::ClientSettings::Current().baseUrl, address);
    // Searches for the values of the first run; an empty name means that no file holds them.
    EXPECT_EQ(FileHolding(secret), "");
    EXPECT_EQ(FileHolding(root), "");
}

TEST_F(ServerOptions, WhatCannotBeUsedStopsTheStartWithItsName) {
    // Every Write happens while the table is built, before the first Run. The long files pass
    // their bound only narrowly: the YAML one has 11 characters and then 65,536 spaces, 65,547
    // bytes against 65,536.
    for (const auto& [arguments, named] : std::vector<std::pair<std::vector<std::string>, const char*>>{
             {{"--settings", Write("broken.json", "{")}, "broken.json"},
             {{"--settings", "missing.json"}, "missing.json"},
             {{"--config", Write("bare.yaml", "gameId: 7")}, "bare.yaml"},
             {{"--server", "ftp://127.0.0.1"}, "http://"},
             // Files past their bound are refused before they are read whole, whatever they hold.
             {{"--config", Write("long.yaml", "gameId: 7\n#" + std::string(64 * 1024, ' '))},
              "long.yaml is larger than 64 kB"},
             {{"--settings",
               Write("long.json", R"({"matchTime":20,"padding":")" + std::string(256 * 1024, ' ') + "\"}")},
              "long.json is larger than 256 kB"},
         }) {
        // The binding is captured by name, since not every compiler lets a default capture take a
        // structured binding.
        const auto run = [&, &arguments = arguments] { Run(arguments); };
        EXPECT_THAT(run, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(named)));
    }
}

TEST_F(ServerOptions, EveryShippedSettingsFileStartsTheGame) {
    for (const char* name : {"default", "variants", "seasonal"}) {
        Run({"--settings", support::SourceDirectory() / fmt::format("assets/settings/{}.json", name)});
        // IsUpdated tells that settings supplied the value, which its value alone would not show.
        EXPECT_TRUE(player::GameConfig::Instance().CrEnabled.IsUpdated()) << name;
    }
}

TEST_F(ServerOptions, TheStandInIsMadeOffTheGamesThreadAndWhatGoesWrongThereReachesTheLog) {
    // A folder where its file goes: the stand-in cannot use it and keeps the run in memory.
    std::filesystem::create_directories(DataFolder() / "server.db");
    Run({});
    EXPECT_TRUE(ZanGm::IsInitialized());
    // No frame runs after the settings are ready, so the warning must have reached the log by
    // then.
    EXPECT_THAT(Logged(engine::LogChannel::Warning), testing::Contains(testing::HasSubstr("keeps this run in memory")));
}

TEST(ServerAddress, OnlyThisMachineIsLoopback) {
    for (const char* url : {"http://127.0.0.1:80/a", "https://localhost", "http://[::1]:8/"}) {
        EXPECT_TRUE(IsLoopback(url)) << url;
    }
    // In turn: a host that only begins with the loopback address, a loopback name in the path, and
    // another machine's address.
    for (const char* url : {"http://127.0.0.1.example", "https://example/localhost", "http://10.0.0.1"}) {
        EXPECT_FALSE(IsLoopback(url)) << url;
    }
}

} // namespace
} // namespace quendrix::app
