#include "engine/values/strings.h"
#include "gm_client/client_test.h"
#include "gm_client/progress/zan_gm_player_progress.h"

namespace quendrix::gm_client {
namespace {

using testing::ElementsAre;

class ProgressTest : public ClientTest {
public:
    static ZanGmPlayerProgress& Progress() { return ZanGm::PlayerProgress(); }

    void LaunchPastGameStart() {
        // Set before the launch, this key keeps the GameStart step out of the sends, so tests can
        // compare the whole list.
        Stored().SetInt("gmProgressGameStart", 1);
        Launch();
    }
    // Returns right after the stop, so the caller has to pass more time before it looks for the
    // send.
    void Attempt(const std::string& step, double seconds, int status) {
        Progress().StartProgress(step);
        Pass(seconds);
        Progress().StopProgress(step, status);
    }
    /// Each send as "name count seconds status", with its steps joined by commas.
    std::vector<std::string> Sends() const {
        std::vector<std::string> sends;
        for (const engine::HttpForm& form : server.Requests("/updatePlayerProgress")) {
            std::vector<std::string> steps;
            for (const auto& step : engine::Deserialize<std::vector<PlayerProgress>>(form.Find("progress").value())) {
                steps.push_back(
                    fmt::format("{} {} {} {}", step.stepName, step.stepCount, step.stepDuration, step.status));
            }
            sends.push_back(engine::Join(steps, ", "));
        }
        return sends;
    }
};

TEST_F(ProgressTest, TheFirstStepRunsAcrossLaunchesButNotInTheBackground) {
    Launch();
    Pass(3);
    Quit();
    Launch();
    // Starting the running step again neither resets nor recounts it: 3 seconds before the restart
    // and 2 after it give 5 with a count of 1. The 20 seconds without focus are left out.
    Progress().StartProgress("GameStart");
    Pass(2);
    App().SetFocus(false);
    Pass(20);
    App().SetFocus(true);
    // Starting the next step also finishes GameStart, with status 1.
    Progress().StartProgress();
    Pass(1);
    EXPECT_EQ(
        LastFields("/updatePlayerProgress"),
        (engine::HttpFields{{"playerId", "1"},
                            {"progress", R"([{"stepName":"GameStart","stepCount":1,"stepDuration":5,"status":1}])"}}));

    // This status is sent as 0, a failure, although the stored level still moves on to 2.
    Progress().StopProgress(ZanGmPlayerProgress::kFailedButAdvanced);
    Pass(1);
    EXPECT_EQ(Sends().back(), "L001 1 1 0");
    EXPECT_EQ(Stored().GetInt("gmProgressLevel"), 2);
}

TEST_F(ProgressTest, StepsFinishedOfflineAreMergedStoredAndSentByALaterRun) {
    server.SetDown(true);
    LaunchPastGameStart();
    // Attempts with the same step and status merge: two failures become count 2 and 2 + 3 = 5
    // seconds, while the success stays an entry of its own.
    Attempt("L05", 2, 0);
    Attempt("L05", 3, 0);
    Attempt("L05", 4, 1);
    Pass(1);
    Quit();
    server.SetDown(false);
    Launch();
    Pass(1);
    EXPECT_THAT(Sends(), ElementsAre("L05 2 5 0, L05 1 4 1"));
    EXPECT_FALSE(Stored().HasKey("gmPlayerProgress"));
}

TEST_F(ProgressTest, OnlySomeRepliesAskForTheStepsAgain) {
    LaunchPastGameStart();
    // What asks for a repeat is a return code of -1, a body that is no JSON, or a gateway's
    // message without a return code. A 500 that carries a return code counts as an answer.
    for (const auto& [fault, isRetried] : std::vector<std::pair<support::Fault, bool>>{
             {{200, R"({"ServerReturnCode":-1})"}, true},
             {{200, "busy"}, true},
             {{502, R"({"message":"Bad Gateway"})"}, true},
             {{500, R"({"ServerReturnCode":3})"}, false},
             {{200, "{}"}, false},
         }) {
        const std::size_t earlier = Sends().size();
        server.Force("/updatePlayerProgress", fault);
        Attempt("L01", 1, 0);
        Pass(1);
        // The repeat must meet the normal reply, so that it ends the series at two sends.
        server.StopForcing();
        Pass(11);
        EXPECT_EQ(Sends().size() - earlier, isRetried ? 2 : 1) << *fault.body;
    }
}

TEST_F(ProgressTest, AStepFinishedDuringASendFollowsItAndSurvivesItsFailure) {
    LaunchPastGameStart();
    // A's reply takes 3 seconds, and B finishes 1 second into that wait, so B has to go out
    // separately afterwards.
    server.Force("/updatePlayerProgress", {.delay = 3});
    Attempt("A", 1, 1);
    Attempt("B", 1, 1);
    // Set while A is still in flight, this meets B's send. C finishes during that send, and after
    // the failure both wait in the store, to leave together in the next run.
    server.Force("/updatePlayerProgress", {.status = 500, .delay = 3});
    Attempt("C", 3, 1);
    Pass(3);
    Quit();
    server.StopForcing();
    Launch();
    Pass(1);
    EXPECT_THAT(Sends(), ElementsAre("A 1 1 1", "B 1 1 1", "B 1 1 1, C 1 3 1"));
}

TEST_F(ProgressTest, WithTrackingOffEverythingIsDiscarded) {
    server.SetSettings(R"({"gameSettings": {"trackProgress": false}})");
    Boot();
    Attempt("L01", 1, 1);
    Pass(1);
    // Discarding is checked in three places: the requests, the list in memory and the stored copy.
    EXPECT_TRUE(Sends().empty());
    EXPECT_TRUE(Progress().GetPlayerProgressList().empty());
    EXPECT_FALSE(Stored().HasKey("gmPlayerProgress"));
}

} // namespace
} // namespace quendrix::gm_client
