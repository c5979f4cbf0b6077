/*
 * Checks how settings from the server are converted, stored and announced. Values are read through
 * typed wrappers that fall back to a default, and the last accepted text is kept for launches
 * where the server is silent or sends something unusable. Listeners attached before a launch
 * record the order of the updates.
 */
#include "engine/values/culture.h"
#include "gm_client/client_test.h"
#include "gm_client/wire/zan_gm_security.h"

namespace quendrix::gm_client {
namespace {

using RemoteSettingsTest = ClientTest;
using testing::ElementsAre;

TEST_F(RemoteSettingsTest, ValuesReadAlikeInEveryLanguage) {
    // German writes decimals with a comma, so reading or printing 1.5 by the current culture would
    // go wrong.
    engine::Culture::SetCurrent(engine::Culture("de-DE"));
    server.SetSettings(R"({"yes":" TRUE ", "one":1, "whole":7.0, "half":7.5, "quoted":"1.5", "nothing":null,
                           "endless":"Infinity", "negative":-3, "list":[1,"2","x"], "words":["x"]})");
    Launch();

    // Blanks and capitals do not matter for a truth value. The number 1, however, reads as false
    // and does not fall back to the default of true.
    EXPECT_TRUE(RemoteBool("yes", false).Value());
    EXPECT_FALSE(RemoteBool("one", true).Value());
    EXPECT_EQ(RemoteInt("whole", 1).Value(), 7);
    EXPECT_EQ(RemoteInt("half", 1).Value(), 1) << "no whole number";
    EXPECT_EQ(RemoteFloat("half", 1).Value(), 7.5F);
    EXPECT_EQ(RemoteFloat("quoted", 1).ConvertToString(), "1.5");
    EXPECT_EQ(RemoteString("half", "").Value(), "7.5");

    // A null, an infinite number and a value refused by the given check each yield the default of
    // 4.
    EXPECT_EQ(RemoteInt("nothing", 4).Value(), 4);
    EXPECT_EQ(RemoteFloat("endless", 4).Value(), 4);
    EXPECT_EQ(RemoteInt("negative", 4, IsPositive).Value(), 4);

    // Elements convert one by one: "2" becomes 2 and "x" is dropped. The default steps in when
    // nothing converts or the value is no list, and the latter also logs an error.
    EXPECT_THAT(ZanGm::RemoteSettings().GetArray<int>("list", {9}), ElementsAre(1, 2));
    EXPECT_THAT(ZanGm::RemoteSettings().GetArray<int>("words", {9}), ElementsAre(9));
    EXPECT_THAT(ZanGm::RemoteSettings().GetArray<int>("one", {9}), ElementsAre(9));
    EXPECT_THAT(Errors(), testing::EndsWith("Incoming object is NOT list!!!!"));
}

TEST_F(RemoteSettingsTest, TheStoredCopyServesUntilTheServerAnswersLate) {
    server.SetSettings(R"({"matchTime":20,"dropped":5})");
    Launch();
    EXPECT_EQ(Stored().GetString("settings"), R"({"matchTime":20,"dropped":5})");

    Quit();
    server.SetSettings(R"({"matchTime":30})");
    server.SetDown(true);
    RemoteInt matchTime("matchTime", 60);
    const RemoteInt dropped("dropped", 0);
    std::vector<int> seen;
    int readyEvents = 0;
    int actions = 0;
    // Attached before the launch, so that it sees the stored 20 as well as the 30 that arrives
    // once the server is back.
    matchTime.ValueUpdated().Subscribe(this, [&] { seen.push_back(matchTime); });
    ZanGm::RemoteSettings().Initialized().Subscribe(this, [&] { ++readyEvents; });
    ZanGm::RemoteSettings().DoAfterInitialized([&] { ++actions; });
    Launch();
    server.SetDown(false);
    Pass(11);

    EXPECT_THAT(seen, ElementsAre(20, 30));
    // The late answer no longer has this key, yet the stored value stays in force for this run.
    EXPECT_EQ(dropped.Value(), 5);
    // The event fires for the stored copy and again for the server's answer, while a deferred
    // action runs once.
    EXPECT_EQ(readyEvents, 2);
    EXPECT_EQ(actions, 1);
}

TEST_F(RemoteSettingsTest, SettingsThatAreNoObjectLeaveTheStoredCopyInForce) {
    server.SetSettings(R"({"matchTime":20})");
    Launch();
    for (const char* text : {"[1]", "", R"({"matchTime":)"}) {
        Quit();
        // The settings must be encrypted with the beginning of the token forced here, or the
        // client could not decrypt them and the test would not reach the parsing.
        server.Force("/initialize", {.members = {{"token", "tokentoken"},
                                                 {"remotePlayerData", nullptr},
                                                 {"settings", ZanGmSecurity::Encrypt(text, "dev-key-tokentok")}}});
        Launch();
        EXPECT_TRUE(ZanGm::IsInitialized());
        EXPECT_EQ(RemoteInt("matchTime", 60).Value(), 20) << text;
        EXPECT_EQ(Stored().GetString("settings"), R"({"matchTime":20})") << text;
    }
}

TEST_F(RemoteSettingsTest, TwoReceptionsInOneStepAreBothAnnounced) {
    std::vector<bool> announced;
    ZanGm::RemoteSettings().Initialized().Subscribe(this, [&](bool isSuccess) { announced.push_back(isSuccess); });
    ZanGm::RemoteSettings().SetRemoteSettingsReceived(false);
    // One frame of a millisecond separates the two calls. If the second replaced a pending first,
    // only true would be announced.
    RunFrames(1, 0.001);
    ZanGm::RemoteSettings().SetRemoteSettingsReceived(true);
    Pass(1);
    EXPECT_THAT(announced, ElementsAre(false, true));
}

} // namespace
} // namespace quendrix::gm_client
