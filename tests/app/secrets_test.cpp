#include <fstream>
#include <iterator>

#include "gm_client/config/client_settings.h"
#include "gm_client/zan_gm.h"
#include "support/game/game_test.h"

namespace quendrix::app {
namespace {

using gm_client::ZanGm;

class Secrets : public support::GameTest {
protected:
    /// The secret and prefix of the configuration, and the token and payload key of this run.
    void NoteSecrets() {
        const gm_client::ClientSettings& client = gm_client::ClientSettings::Current();
        for (const std::string& secret :
             {client.secretKey, client.keyPrefix, ZanGm::Config().SecretKey(), *ZanGm::Config().SecurityKey()}) {
            _secrets.insert(secret);
        }
    }

    /// Every file in the data folder, and everything logged.
    std::vector<std::pair<std::string, std::string>> Traces() {
        std::vector<std::pair<std::string, std::string>> traces;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Options().dataDirectory)) {
            if (entry.is_regular_file()) {
                std::ifstream file(entry.path(), std::ios::binary);
                traces.emplace_back(entry.path().filename(), std::string{std::istreambuf_iterator<char>(file), {}});
            }
        }
        for (const auto channel : {engine::LogChannel::Info, engine::LogChannel::Warning, engine::LogChannel::Error}) {
            for (const std::string& message : Logged(channel)) {
                traces.emplace_back("the log", message);
            }
        }
        return traces;
    }

    std::set<std::string> _secrets;
};

TEST_F(Secrets, NeverReachTheLogTheSavesOrTheJournal) {
    Launch();
    NoteSecrets();
    KickOff();
    Win();
    // A session report, a refused one, which is logged, and a second handshake on what was stored.
    RunFor(35);
    Server().Force("/updateSessionData", {.status = 401, .body = R"({"ServerReturnCode":401})"});
    RunFor(35);
    Server().StopForcing();
    Restart();
    NoteSecrets();
    RunFor(35);
    Quit();

    ASSERT_EQ(_secrets.size(), 6U) << "two runs, each with a token and a key of its own";
    ASSERT_GT(Logged(engine::LogChannel::Error).size(), 0U);
    for (const auto& [where, text] : Traces()) {
        for (const std::string& secret : _secrets) {
            EXPECT_EQ(text.find(secret), std::string::npos) << where << " holds " << secret;
        }
    }
}

} // namespace
} // namespace quendrix::app
