#include "standins/server/stand_in_server.h"

#include "gm_client/wire/zan_gm_security.h"
#include "support/engine_test.h"
#include "support/test_paths.h"

namespace quendrix::standins {
namespace {

using engine::HttpFields;
using engine::Json;
using gm_client::ZanGmSecurity;

class StandInServerTest : public support::EngineTest {
public:
    StandInServerTest() { Reopen(); }

    void Reopen(ServerSettings settings = {}) {
        _server.emplace(gm_client::ClientSettings::Current(), std::move(settings),
                        std::make_shared<engine::VirtualClock>(), _folder.Path() / "server.db");
    }
    /// Of two fields with one name the first counts, so `fields` override the sound ones.
    engine::HttpResponse Post(const std::string& operation, HttpFields fields) {
        fields.insert(
            fields.end(),
            {{"gameId", "1"}, {"secretKey", token}, {"playerId", "1"}, {"mediation", "3"}, {"locale", "pt-BR"}});
        engine::HttpForm form;
        for (const auto& [name, value] : fields) {
            form.AddField(name, value);
        }
        return _server->Handle(engine::HttpRequest::Post("/tracker" + operation, form));
    }
    Json Handshake(const std::string& device = "phone") {
        // The development secret is given first and so overrides the token, which is still empty
        // before the first handshake.
        Json reply = Json::Parse(Post("/initialize", {{"secretKey", "development-secret"}, {"deviceId", device}}).body);
        // Each handshake moves the fixture to the new token, and data sealed under an earlier one
        // no longer fits Key().
        token = reply.At("token").AsString();
        return reply;
    }
    std::string Key() const { return "dev-key-" + token.substr(0, 8); }
    std::string Opened(const Json& sealed) const { return ZanGmSecurity::Decrypt(sealed.AsString(), Key()); }
    HttpFields::value_type Batch(Json::Array entries) const {
        const Json batch = Json::Object{{"impressionDataList", std::move(entries)}};
        // Sealed with the key of the moment, so a batch has to be made after the handshake it is
        // meant for.
        return {"sessionData", ZanGmSecurity::Encrypt(batch.ToString(), Key())};
    }
    static Json Entry(int count, const char* difference) {
        return Json::Object{{"k", "1_1"}, {"d", 1}, {"i", "{}"}, {"r", difference}, {"c", count}};
    }

    std::string token;

private:
    support::TemporaryDirectory _folder;
    std::optional<StandInServer> _server;
};

TEST_F(StandInServerTest, AppliesDifferencesByCountSkipsAMisfitAndKeepsThemOverARestart) {
    const Json first = Handshake();
    EXPECT_EQ(first.At("countryCode"), "BR");
    // Sent in the order 3, 2, 1 but applied by count: 1 sets a to 1 and z to true, 2 changes a
    // member that does not exist and is skipped, and 3 sets a to 3 although the old value it names
    // is not the one held.
    const auto batch = Batch(
        {Entry(3, R"({"a":["stale",3]})"), Entry(2, R"({"missing":{"b":[1]}})"), Entry(1, R"({"a":[1],"z":[true]})")});
    EXPECT_EQ(Post("/updateSessionData", {batch}).body, R"({"ServerReturnCode":0})");

    Reopen();
    EXPECT_EQ(Handshake("tablet").At("playerId"), 2);
    // The tablet's handshake replaced the token, so the phone needs one of its own again before
    // its data can be opened.
    const Json second = Handshake();
    EXPECT_EQ(second.At("playerId"), first.At("playerId"));
    EXPECT_NE(second.At("token"), first.At("token"));
    // The count is 3 although one difference was skipped: it tells how far the server has got, not
    // how many were applied.
    EXPECT_EQ(Opened(second.At("remotePlayerData")),
              R"({"data":"{\"a\":3,\"z\":true}","remotePlayerDataDiffCount":3})");
}

TEST_F(StandInServerTest, RefusesWhatIsMalformedOversizedOrNotTheSendersAndChangesNothing) {
    Handshake();
    const auto sound = Batch({Entry(1, R"({"a":[1]})")});
    const auto sealed = [&](const std::string& text) { return ZanGmSecurity::Encrypt(text, Key()); };
    // Each row's fields override the sound ones: 401 answers a wrong secret, game or player, 400
    // malformed content, 413 too many bytes and 404 an unknown operation.
    for (const auto& [operation, fields, status] : std::vector<std::tuple<const char*, HttpFields, int>>{
             {"/initialize", {{"deviceId", "thief"}, {"secretKey", "guess"}}, 401},
             {"/initialize", {{"deviceId", "thief"}, {"secretKey", "development-secret"}, {"gameId", "2"}}, 401},
             {"/initialize", {{"secretKey", "development-secret"}}, 400},
             {"/updateSessionData", {sound, {"secretKey", "development-secret"}}, 401},
             {"/updateSessionData", {sound, {"playerId", "2"}}, 401},
             {"/updateSessionData", {{"sessionData", R"({"impressionDataList":[]})"}}, 400},
             {"/updateSessionData", {{"sessionData", sealed("[")}}, 400},
             {"/updateSessionData", {Batch({Entry(1, R"({"a":[1]})"), Json::Object{{"d", -1}}})}, 400},
             {"/updateSessionData", {{"sessionData", sealed(std::string(Call::kMaxBytes + 1, ' '))}}, 413},
             {"/updateSessionData", {sound, {"padding", std::string(Call::kMaxBytes, 'x')}}, 413},
             {"/updatePlayerProgress", {{"progress", "{}"}}, 400},
             {"/unheardOf", {}, 404},
         }) {
        // The number of fields helps to tell rows of the same operation apart in a failure.
        EXPECT_EQ(Post(operation, fields).status, status) << operation << fields.size();
    }
    // Id 2 is still free, so the refused handshakes registered no device.
    EXPECT_EQ(Handshake("tablet").At("playerId"), 2);
    // Handshake() runs before Opened() takes the key, so the reply is opened with the token it
    // brought.
    EXPECT_EQ(Opened(Handshake().At("remotePlayerData")), R"({"data":"{}","remotePlayerDataDiffCount":0})");

    // Count 1 was also in the refused batch; had the server noted it there, this entry would pass
    // for a repeat and the count would stay 0.
    Post("/updateSessionData", {Batch({Entry(1, R"({"a":[1]})")})});
    EXPECT_THAT(Opened(Handshake().At("remotePlayerData")), testing::EndsWith(":1}"))
        << "the sound entry of a refused batch was not noted as received";
}

TEST_F(StandInServerTest, ASettingsFileOverridesTheGameSettingsAndMustBeAnObject) {
    Reopen(ServerSettings::Parse(R"({"matchTime":20,"gameSettings":{"liveTuneEnabled":true}})", "file"));
    const Json reply = Handshake();
    // The gameSettings member is taken out of the file and merged into the server's own; what is
    // left is sent as the settings.
    EXPECT_EQ(Opened(reply.At("settings")), R"({"matchTime":20})");
    EXPECT_EQ(reply.At("gameSettings"),
              R"({"trackProgress":true,"remotePlayerDataEnabled":true,"liveTuneEnabled":true})");

    for (const char* text : {"{,}", "[]", R"({"gameSettings":1})"}) {
        // The name given to Parse opens the message, so the reader learns which file is wrong.
        EXPECT_THAT([&] { ServerSettings::Parse(text, "mine.json"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("mine.json ")));
    }
}

} // namespace
} // namespace quendrix::standins
