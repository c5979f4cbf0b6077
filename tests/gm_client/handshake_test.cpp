/*
 * Checks how the client starts up: what it sends, how it applies or rejects the reply, when it
 * tries again, and which gates it opens. A typical test forces a reply, launches the client, lets
 * time pass and looks at status, settings and recorded requests. The remote settings become ready
 * even after a failure, so that the game can run on defaults, whereas the boot gate may stay shut
 * until an attempt succeeds. Settings made by hand go in between Quit and Launch, because a
 * restart replaces the application.
 */
#include "gm_client/client_test.h"
#include "gm_client/config/client_settings.h"
#include "services/platform.h"
#include "standins/recording_url_opener.h"

namespace quendrix::gm_client {
namespace {

using engine::Json;
using Status = ZanGm::InitializationStatus;
using testing::ElementsAre;

class HandshakeTest : public ClientTest {
public:
    HandshakeTest() {
        // Subscribed before a test boots the client, so the first status is caught too. The tests
        // that read the list do not call Quit.
        ZanGm::StatusChanged().Subscribe(this, [this](Status status) { statuses.push_back(status); });
    }

    std::vector<Status> statuses;
};

TEST_F(HandshakeTest, AppliesTheReplyAndOpensEachGateOnceInOrder) {
    const std::int64_t anHourAhead = engine::DateTime::UtcNow().AddHours(1).UnixMilliseconds();
    server.Force(
        "/initialize",
        {.members = {
             {"serverTime", anHourAhead}, {"experimentId", 4}, {"experimentVariant", 2}, {"isTestDevice", true}}});
    std::vector<std::string> gates;
    Boot();
    // Registered in the reverse of the expected order, so the check below shows that the kind of
    // gate decides, not the order of registration.
    ZanGm::RemoteSettings().DoAfterInitialized([&] { gates.emplace_back("settings"); });
    ZanGmControllerBase::DoAfterInitialized([&] { gates.emplace_back("boot"); });
    ZanGm::DoAfterInitializedWithParameters(
        [&](const Json& reply, const auto&) { gates.push_back(reply.At("countryCode").AsString()); });
    // No reply has arrived yet, and until then the server time is this minimum, not the device's
    // clock.
    EXPECT_EQ(ZanGm::ServerTimeNow(), ZanGm::MinUtcDateTime());
    Pass(1);

    EXPECT_THAT(gates, ElementsAre("US", "boot", "settings"));
    EXPECT_THAT(statuses, ElementsAre(Status::Initializing, Status::Initialized));
    // The server's clock is kept as an offset: an hour ahead gives 3600 s, with a second's
    // tolerance for the time that has passed.
    EXPECT_NEAR((ZanGm::ServerTimeNow() - engine::DateTime::UtcNow()).TotalSeconds(), 3600, 1);
    EXPECT_EQ(ZanGm::Config().ExperimentVariant(), 2);
    EXPECT_TRUE(ZanGmConfig::IsTestDevice());
    EXPECT_TRUE(ZanGm::GameSettings().PersistentProgressEnabled) << "never the server's to change";
    EXPECT_EQ(Errors(), "");
}

TEST_F(HandshakeTest, TheDeviceKeepsItsIdentityAndCountsCalendarDays) {
    Launch();
    const std::int64_t playerId = ZanGm::PlayerId();
    EXPECT_TRUE(ZanGm::Config().IsFirstSession());
    EXPECT_EQ(Stored().GetString("gmInitialLaunchTime"), "02 March 2026");

    Quit();
    // Thirteen hours are less than a full day but reach the next date, so userAge is 1 and the
    // session is no longer the first.
    Clock().Advance(13 * 3600);
    Launch();
    EXPECT_FALSE(ZanGm::Config().IsFirstSession());
    EXPECT_EQ(ZanGm::PlayerId(), playerId);
    EXPECT_EQ(server.Requests("/initialize").back().Find("userAge"), "1");

    Quit();
    // The server knows the player by the device id, so another id brings another player.
    Stored().SetString("gmDeviceId", "another");
    Launch();
    EXPECT_NE(ZanGm::PlayerId(), playerId);
}

TEST_F(HandshakeTest, AnUnusableReplyStoresNothingStartsTheGameAndIsRetried) {
    // Several replies pair the fault with sound members, such as isTestDevice or a complete body
    // under status 503. The checks below show that nothing from them is applied, not even what
    // could be read before the fault.
    const std::vector<std::pair<const char*, support::Fault>> cases = {
        {"an error status", {.status = 503, .body = R"({"ServerReturnCode":0,"playerId":1,"gameSettings":"{}"})"}},
        {"garbage", {.body = "<html>"}},
        {"a refusal", {.members = {{"ServerReturnCode", 2}}}},
        {"a server that hangs", {.delay = 1000}},
        {"a player id that is text", {.members = {{"playerId", "seven"}}}},
        {"no game settings", {.members = {{"gameSettings", nullptr}}}},
        {"half an experiment", {.members = {{"experimentId", 1}, {"isTestDevice", true}}}},
        {"a short token", {.members = {{"token", "short"}}}},
        {"damaged settings", {.members = {{"settings", "0123456789abcdefAAAA"}, {"isTestDevice", true}}}},
        {"unsealed player data", {.members = {{"remotePlayerData", "{}"}}}},
        {"a reply beyond the size limit", {.members = {{"padding", std::string(engine::kMaxReplyBytes, ' ')}}}},
    };
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        // Each case begins in a fresh application, so nothing applied after the retry of one case
        // can hide a failure in the next.
        Quit();
        server.Force("/initialize", fault);
        Launch();
        EXPECT_EQ(ZanGm::Status(), Status::Failed);
        EXPECT_FALSE(ZanGm::IsInitialized());
        EXPECT_FALSE(ZanGm::Config().IsEncryptedMessagingActive());
        EXPECT_FALSE(ZanGmConfig::IsTestDevice());

        server.StopForcing();
        // The retry comes about 10 s after the failure: not yet at 9.5 s, but done by 10.5 s.
        Pass(9.5);
        EXPECT_FALSE(ZanGm::IsInitialized());
        Pass(1);
        EXPECT_TRUE(ZanGmControllerBase::IsInitialized());
    }
}

TEST_F(HandshakeTest, AWrongKeyPrefixStartsTheGameOnItsDefaultsAndLogsNoSecret) {
    // Changed before the boot, so the key that the client derives no longer fits the server's. The
    // sealed player data cannot be opened, and the one error line names the member without showing
    // key or content.
    ClientSettings::Current().keyPrefix = "mistaken";
    Launch();
    EXPECT_EQ(ZanGm::Status(), Status::Failed);
    EXPECT_FALSE(ZanGm::RemoteSettings().IsRemoteSettingsReceived());
    EXPECT_EQ(Errors(), R"([ZanGm] : The start-up reply has no usable "remotePlayerData")");
}

TEST_F(HandshakeTest, WaitsForAConnectionAndIsMorePatientAfterAFailure) {
    int complaints = 0;
    ZanGmControllerBase::BadConnectionOnInitialize().Subscribe(this, [&] { ++complaints; });
    network->SetReachability(engine::NetworkReachability::NotReachable);
    // The delay stays in force for both attempts. The first gives up before 7 s have passed; the
    // second must wait longer to succeed.
    server.Force("/initialize", {.delay = 7});
    Launch();
    // The settings are ready although there is no connection, but the boot gate still waits for a
    // reply.
    EXPECT_FALSE(ZanGmControllerBase::IsInitialized());

    network->SetReachability(engine::NetworkReachability::ViaLocalArea);
    Pass(2);
    // A second call while an attempt is running must change nothing: just two requests are counted
    // below, and no extra status appears.
    ZanGm::Initialize(ZanGm::Config());
    // Covers the rest of the first attempt, the pause of about 10 s and the 7 s that the second
    // reply takes.
    Pass(25);
    EXPECT_THAT(statuses,
                ElementsAre(Status::WaitingToConnectInternet, Status::Initializing, Status::Failed,
                            Status::Initializing, Status::RetryingToSolveConnectionProblems, Status::Initialized));
    EXPECT_EQ(server.Requests("/initialize").size(), 2);
    EXPECT_EQ(complaints, 2);
}

TEST_F(HandshakeTest, WithoutRemotePlayerDataTheBootGateOpensOffline) {
    server.SetDown(true);
    Launch("{remotePlayerDataEnabled: false}");
    EXPECT_TRUE(ZanGmControllerBase::IsInitialized());
    // No value means that the question is open, since no server has answered; it is not the same
    // as false.
    EXPECT_EQ(ZanGmControllerBase::IsUpdateRequired(), std::nullopt);
}

TEST_F(HandshakeTest, AMinimumVersionAboveTheClientsKeepsTheBootGateShut) {
    server.SetSettings(R"({"gameSettings": {"minClientVersion": 1.9}})");
    // The versions are compared as decimal numbers: "1.10" counts as 1.1, which is below 1.9, so
    // it needs an update, while an equal version passes.
    for (const auto& [version, isRequired] : {std::pair{"1.9", false}, {"1.10", true}}) {
        Quit();
        services::Platform::Current().applicationVersion = version;
        Launch();
        EXPECT_EQ(ZanGmControllerBase::IsUpdateRequired(), isRequired) << version;
        // The gate is open exactly when no update is required.
        EXPECT_NE(ZanGmControllerBase::IsInitialized(), isRequired) << version;
    }
}

TEST_F(HandshakeTest, StartsFromParametersThatWereObtainedElsewhere) {
    Boot("{initializeAutomatically: false}");
    Pass(1);
    // These parameters stand in for a server reply. There is no token, and the settings are plain
    // JSON text where a reply from the server has them sealed.
    ZanGm::InitializeWithPackageInitializationData(
        Json::Object{{"playerId", 9}, {"gameSettings", "{}"}, {"settings", R"({"matchTime":20})"}});
    EXPECT_EQ(ZanGm::PlayerId(), 9);
    EXPECT_EQ(RemoteInt("matchTime", 0).Value(), 20);
    EXPECT_TRUE(server.Requests("/initialize").empty());
}

TEST_F(HandshakeTest, OnIosItWaitsForTheAdvertisingId) {
    services::Platform::Current().kind = services::PlatformKind::IOS;
    Boot();
    // Without the advertising id no request goes out in these 4 s; once it arrives the request
    // follows within half a second and carries it.
    Pass(4);
    EXPECT_TRUE(server.Requests("/initialize").empty());
    ZanGm::Config().OnAdvertisingIdReceived("ad-id");
    Pass(0.5);
    EXPECT_EQ(server.Requests("/initialize").at(0).Find("platform"), "1");
    EXPECT_EQ(server.Requests("/initialize").at(0).Find("advertiserId"), "ad-id");
    EXPECT_TRUE(ZanGmConfig::IsAdvertisingIdUpdated());
}

TEST_F(HandshakeTest, TheServersStoreIdCannotChangeTheRestOfTheAddress) {
    const auto opener = std::make_shared<standins::RecordingUrlOpener>();
    engine::Provide<services::UrlOpener>(opener);
    // The id holds characters with a meaning of their own in an address. Unescaped, the "&" would
    // begin another query parameter; escaped as %26 it stays part of the id.
    server.SetSettings(R"({"gameSettings": {"appStoreId": "a&b=/; c"}})");
    Launch();
    ZanGm::OpenStorePage();
    EXPECT_THAT(opener->Opened(), ElementsAre("https://store.example/apps/details?id=a%26b%3D%2F%3B%20c"));
}

TEST_F(HandshakeTest, FetchesTheServerTimeOnItsOwn) {
    using TimeStatus = ZanGm::ServerTimeStatus;
    // The failures come first and the sound reply last, which also shows that a failed fetch does
    // not block a later one.
    for (const auto& [fault, status] : {std::pair<support::Fault, TimeStatus>{{.status = 500}, TimeStatus::Failed},
                                        {{.body = "{"}, TimeStatus::Failed},
                                        {{.body = R"({"timestamp":"soon"})"}, TimeStatus::Failed},
                                        {{}, TimeStatus::Initialized}}) {
        server.Force("/getServerTime", fault);
        ZanGm::FetchServerDateTimeAsync(5, false);
        // Two frames are enough for the reply, as no delay is forced.
        RunFrames(2);
        EXPECT_EQ(ZanGm::FetchServerTimeStatus(), status);
    }
    // The server's clock agrees with the device's here, so the offset is close to zero.
    EXPECT_NEAR((ZanGm::ServerTimeNow() - engine::DateTime::UtcNow()).TotalSeconds(), 0, 0.1);
}

} // namespace
} // namespace quendrix::gm_client
