/*
 * Runs the client over real sockets against a local listener and compares the form fields that
 * arrive with the exact expected ones. The fixture points the client at the listener before any
 * test boots it. Handlers on the server pass the fields to the test through promises, while the
 * test keeps running frames until a condition holds. A second test probes the listener's size
 * limit.
 */
#include <future>
#include <thread>

#include "engine/net/curl_network.h"
#include "gm_client/client_test.h"
#include "gm_client/config/client_settings.h"
#include "gm_client/session/session_store.h"
#include "gm_client/wire/zan_gm_security.h"
#include "standins/server/http_listener.h"

namespace quendrix::gm_client {
namespace {

using engine::HttpFields;
using engine::Json;

/// A listener on a real socket, whose server notes the forms that arrive.
class RealHttpTest : public ClientTest {
public:
    RealHttpTest() {
        // Members are built before the constructor's body runs, so the listener already has its
        // address here. It must be set before Boot, which begins the handshake.
        ClientSettings::Current().baseUrl = _listener.Url();
        engine::Network::Use<engine::CurlNetwork>(/*serverIsLocal=*/true);
    }

    // The handler holds a reference, so the promise must outlive every call to it. A promise takes
    // one value only: a second request for the same operation would make set_value throw.
    void Intercept(const std::string& operation, std::promise<HttpFields>& arrived) {
        _server->OnTracker(operation, [&arrived](standins::Call& call) {
            arrived.set_value(call.form.Fields());
            return Json::Object();
        });
    }
    /// The virtual clock all but stands still while the sockets work.
    bool Await(const std::function<bool()>& condition) {
        // Gives up after 10,000 turns, which is at least 10 seconds of real time but only 0.1
        // seconds of game time. Timers in the game therefore hardly advance during a wait.
        for (int turn = 0; turn < 10'000 && !condition(); ++turn) {
            RunFrames(1, 1e-5);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    // Sends straight through the network layer, so the caller sees the bare HTTP status of a
    // single request.
    int StatusOf(engine::HttpRequest request) {
        const auto call = engine::Network::Current().Send(std::move(request));
        Await([&] { return call->IsDone(); });
        return call->Response().status;
    }

protected:
    std::shared_ptr<standins::StandInServer> _server = std::make_shared<standins::StandInServer>(
        ClientSettings::Current(), standins::ServerSettings(), std::make_shared<engine::VirtualClock>());
    // Declared after the server because it is initialised from it, and for the same reason
    // destroyed before it.
    standins::HttpListener _listener{_server};
};

TEST_F(RealHttpTest, TheHandshakeAReportAndItsAcknowledgementCarryExactlyTheirFields) {
    std::promise<HttpFields> handshake;
    std::promise<HttpFields> report;
    std::promise<HttpFields> acknowledgement;
    _server->OnStartup([&](standins::Call& call, Json::Object&) { handshake.set_value(call.form.Fields()); });
    Intercept("/updateSessionData", report);
    Intercept("/updateSessionDataSuccess", acknowledgement);
    // The blank and the ampersand need escaping in a form body; a bare ampersand would split the
    // field in two.
    Stored().SetString("gmDeviceId", "a device & more");

    Boot();
    // The rest of the test needs the token that the handshake brings, so going on without it would
    // be pointless.
    ASSERT_TRUE(Await(ZanGm::IsInitialized));
    EXPECT_EQ(handshake.get_future().get(), (HttpFields{{"clientApiVersion", "1.3"},
                                                        {"secretKey", "development-secret"},
                                                        {"gameId", "1"},
                                                        {"platform", "2"},
                                                        {"environment", "3"},
                                                        {"deviceId", "a device & more"},
                                                        {"userAge", "0"},
                                                        {"lang", "English"},
                                                        {"deviceModel", ZanGm::Config().DeviceModel()},
                                                        {"deviceOs", ZanGm::Config().DeviceOs()},
                                                        {"clientVersion", "1"},
                                                        {"locale", "en-US"}}));

    kCoins.Set(7);
    Pass(12.25);
    // Losing focus closes the stretch of play and triggers the report; its 12.25 seconds appear as
    // 12.
    App().SetFocus(false);
    // Both lists are empty only once the report has been accepted and its key acknowledged. By
    // then both futures hold their values, and the get calls below do not block.
    ASSERT_TRUE(Await([] {
        return SessionStore::GetSentSessionDataContainer().AllSessionData().empty() &&
               SessionStore::UpdatedSessionDataKeyString().empty();
    }));
    const std::string token = ZanGm::Config().SecretKey();
    HttpFields fields = report.get_future().get();
    // The session data is the last field and arrives encrypted. Its key is a fixed prefix plus the
    // first eight characters of the token, and decrypting in place lets the whole form be compared
    // as plain text.
    fields.back().second = ZanGmSecurity::Decrypt(fields.back().second, "dev-key-" + token.substr(0, 8));
    EXPECT_EQ(fields, (HttpFields{{"clientApiVersion", "1.3"},
                                  {"secretKey", token},
                                  {"gameId", "1"},
                                  {"playerId", "1"},
                                  {"mediation", "3"},
                                  {"sessionData", R"({"impressionDataList":[{"k":"1_1772452812","d":12,"i":"{}",)"
                                                  R"("r":"{\"Coins\":[7],\"Name\":[\"\"]}","c":1}]})"}}));
    // The acknowledgement names the same key as the "k" of the entry reported above, which ties
    // the two requests together.
    EXPECT_EQ(
        acknowledgement.get_future().get(),
        (HttpFields{{"clientApiVersion", "1.3"}, {"secretKey", token}, {"gameId", "1"}, {"keys", "1_1772452812"}}));
}

TEST_F(RealHttpTest, TheListenerTakesLargeFormsUpToItsLimit) {
    Boot();
    ASSERT_TRUE(Await(ZanGm::IsInitialized));
    // The limit lies between the two sizes: 100,000 characters pass, and 5,000,000 are refused
    // with 413, the status for a body that is too large.
    for (const auto& [size, status] : {std::pair{100'000, 200}, {5'000'000, 413}}) {
        engine::HttpForm form = ZanGm::CreatePlayerRequest();
        form.AddField("pushToken", std::string(size, 'x'));
        EXPECT_EQ(StatusOf(engine::HttpRequest::Post(ZanGm::ZanGmTrackerUrl() + "/updatePlayerPushAttributes", form)),
                  status);
    }
    // A plain request right after the refusal shows that the listener goes on serving.
    EXPECT_EQ(StatusOf(engine::HttpRequest::Get(_listener.Url() + "/getServerTime")), 200);
}

} // namespace
} // namespace quendrix::gm_client
