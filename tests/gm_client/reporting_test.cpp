#include "gm_client/client_test.h"
#include "gm_client/identity/player_properties.h"
#include "gm_client/reporting/zan_gm_reporting.h"
#include "gm_client/wire/zan_gm_security.h"

namespace quendrix::gm_client {
namespace {

using engine::HttpFields;
using engine::Json;
using ReportingTest = ClientTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(ReportingTest, APaymentWaitsForTheHandshakeAndHandsBackTheVerdict) {
    std::vector<std::string> verdicts;
    const auto note = [&](bool success, const Json& result) {
        verdicts.push_back(fmt::format("{} {}", success, result.ToString()));
    };
    // The delay of 2 seconds keeps the first payment open long enough for a second one to collide
    // with it.
    server.Force("/payment", {.body = R"({"ServerReturnCode":0})", .delay = 2});
    Boot();
    // Called straight after Boot, so the payment has to wait for the handshake. The decimal is 490
    // with two places, sent as 4.90.
    ZanGm::Reporting().Payment({false, "paid", true, engine::Decimal(490, 2), "EUR", "Coins"}, note);
    Pass(1);
    EXPECT_TRUE(ZanGmReporting::IsPaymentInProgress());
    // A payment made while another is open is dropped without a verdict: five calls to Payment
    // leave four entries in the list.
    ZanGm::Reporting().Payment({.receipt = "dropped"}, note);
    Pass(2);
    EXPECT_EQ(LastFields("/payment"), (HttpFields{{"playerId", "1"},
                                                  {"isSubscription", "0"},
                                                  {"receipt", "paid"},
                                                  {"price", "4.90"},
                                                  {"currency", "EUR"},
                                                  {"productName", "Coins"},
                                                  {"userInitiated", "1"}}));

    // With status 200 the refusal hands back the server's reply; with 500 the callback gets null
    // and an error is logged.
    for (const int status : {200, 500}) {
        server.Force("/payment", {status, R"({"ServerReturnCode":3})"});
        ZanGm::Reporting().Payment({.isSubscription = true, .receipt = "renewal"}, note);
        Pass(1);
    }
    // Without a receipt the callback gets its refusal at once and nothing is sent, so the last
    // request is still the renewal. That form also shows that an unset price, currency and product
    // name are left out.
    ZanGm::Reporting().Payment({}, note);
    EXPECT_EQ(LastFields("/payment"),
              (HttpFields{{"playerId", "1"}, {"isSubscription", "1"}, {"receipt", "renewal"}, {"userInitiated", "0"}}));
    EXPECT_THAT(verdicts, ElementsAre(R"(true {"ServerReturnCode":0})", R"(false {"ServerReturnCode":3})", "false null",
                                      "false null"));
    EXPECT_THAT(Errors(), HasSubstr("Payment REJECTED! responseCode: 500"));
}

TEST_F(ReportingTest, OneOffReportsRepeatUntilAcceptedAndNeverAfter) {
    Launch();
    ZanGmConfig::SetConversionData(R"({"campaign":"spring"})");
    ZanGmConfig::SetRefCampaign("kept");
    const auto reportAll = [] {
        ZanGm::Reporting().UpdatePlayerAttribution();
        ZanGm::Reporting().UpdatePushToken("push");
        ZanGm::Config().OnAdvertisingIdReceived("ad-id");
    };
    // The refusals last for 15 seconds, so the reports are repeated in that time. The normal
    // status afterwards ends the series.
    server.Force("", {.status = 503});
    reportAll();
    Pass(15);
    // The reply supplies a source but no campaign, so the campaign set above stays as it was.
    server.Force("", {.members = {{"refSource", "poster"}}});
    Pass(7);
    // Reporting the same values again after they were accepted sends nothing more, so the count
    // stays at three for each operation.
    reportAll();
    Pass(1);

    for (const auto& [operation, field, value] :
         {std::tuple{"/updatePlayerAppsFlyerAttributes", "conversionData", R"({"campaign":"spring"})"},
          {"/updatePlayerPushAttributes", "pushToken", "push"},
          {"/updatePlayerAdvertiserId", "advertiserId", "ad-id"}}) {
        EXPECT_EQ(server.Requests(operation).size(), 3) << operation;
        EXPECT_EQ(LastFields(operation), (HttpFields{{"playerId", "1"}, {field, value}}));
    }
    EXPECT_EQ(ZanGmConfig::GetNonEmptyRefSource(), "poster");
    EXPECT_EQ(ZanGmConfig::RefCampaign(), "kept");

    ZanGm::Config().OnAdvertisingIdReceived(std::string(ZanGmConfig::kAnonymousAdvertisingId));
    EXPECT_EQ(ZanGmConfig::AdvertisingId(), "");
}

TEST_F(ReportingTest, APropertyTakesOnlyValuesOfItsDeclaredType) {
    // Here "vip" is only declared, with a value in the available list, whereas "rank" also has a
    // current value.
    const std::string lists = R"({
        "available": [{"playerPropertyId":1, "playerPropertyKey":"vip", "playerPropertyDataType":"boolean",
                       "playerPropertyValue":"True"},
                      {"playerPropertyId":2, "playerPropertyKey":"rank", "playerPropertyDataType":"int"}],
        "current": [{"playerPropertyId":2, "playerPropertyKey":"rank", "playerPropertyDataType":"int",
                     "playerPropertyValue":"12"}]})";
    // The lists travel encrypted with the first eight characters of the forced token, so the two
    // strings have to change together.
    server.Force("/initialize", {.members = {{"token", "tokentoken"},
                                             {"settings", nullptr},
                                             {"remotePlayerData", nullptr},
                                             {"playerProperties", ZanGmSecurity::Encrypt(lists, "dev-key-tokentok")}}});
    Launch();
    ZanGmPlayerProperties& properties = ZanGm::PlayerProperties();
    int rank = 0;
    std::optional<std::string> vip;
    // Reading "vip" succeeds because the property is known, but yields no value: only the current
    // list supplies one, as it does with 12 for "rank".
    EXPECT_TRUE(properties.TryGetPlayerProperty("rank", rank) && properties.TryGetPlayerProperty("vip", vip));
    EXPECT_EQ(rank, 12);
    EXPECT_EQ(vip, std::nullopt);

    // Three refusals follow: a number for a boolean, a fraction for an integer and an undeclared
    // key. None of them may send anything, which the count of one request below confirms.
    EXPECT_FALSE(properties.TrySetPlayerProperty("vip", 1));
    EXPECT_THAT(Errors(), HasSubstr("Property is not a valid integer."));
    EXPECT_FALSE(properties.TrySetPlayerProperty("rank", 1.5));
    EXPECT_FALSE(properties.TrySetPlayerProperty("unknown", true));
    EXPECT_TRUE(properties.TrySetPlayerProperty("vip", true));
    Pass(0.5);
    ASSERT_EQ(server.Requests("/setPlayerProperty").size(), 1);
    // The second field holds the encrypted change. Opened, it shows the boolean written as the
    // text "True".
    EXPECT_EQ(ZanGm::Config().Open(LastFields("/setPlayerProperty").at(1).second),
              "{\n  \"propertyId\": 1,\n  \"propertyValue\": \"True\"\n}");
}

TEST_F(ReportingTest, TheTrackingGateLetsThroughAtOnceAndPromptsOnlyWhenAsked) {
    server.SetSettings(R"({"idfaAuthorizationWithCustomUi": true})");
    Launch();
    int continuations = 0;
    ZanGmIDFAController::TryToInitiateAuthorization(false, false, [&] { ++continuations; });
    // The continuation has already run during the call above, and it must not run a second time.
    ZanGmIDFAController::ExecuteCallback();
    EXPECT_EQ(continuations, 1);

    // With the custom prompt switched on, the trigger only raises an event, and nobody listens
    // yet. Once RequestAuthorization is subscribed, the same trigger leads to the system request.
    ZanGmIDFAController::TriggerRequestAuthorization(true, false);
    EXPECT_FALSE(ZanGmIDFAController::IDFAAuthorizationRequested()) << "the game's own prompt comes first";
    ZanGmIDFAController::IDFACustomUiAuthorizationInitiated().Subscribe(&ZanGmIDFAController::RequestAuthorization);
    ZanGmIDFAController::TriggerRequestAuthorization(true, false);
    EXPECT_TRUE(ZanGmIDFAController::IDFAAuthorizationRequested());
}

} // namespace
} // namespace quendrix::gm_client
