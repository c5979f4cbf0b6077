/*
 * Holds the table of series and plays one match of a series by driving the test fixture by hand.
 * `Play` turns exceptions and failed checks into faults of the report, so its caller has one place
 * to look.
 */
#include "matches/series.h"

namespace quendrix::matches {
namespace {

using Human = support::RefereedTest::Human;

// With the level cap at 1, a new player meets the hardest bots, and nothing else differs.
constexpr Series kSeries[]{
    {"first", "{}"},
    {"hardest", R"({"maxDifficultyLevel": 1})"},
    {"hands-off", "{}", Human::Absent},
    {"boids", R"({"boidsEnabled": true})"},
    {"hard-boids", R"({"boidsEnabled": true, "boidsTutorialBotLevel": 0, "maxDifficultyLevel": 1})"},
    {"zonal", R"({"aiZonalMarkingEnabled": true, "maxDifficultyLevel": 2})"},
    {"switching", R"({"characterSwitchEnabled": true, "maxDifficultyLevel": 2})"},
    {"cloth-nets", R"({"cnEnabled": true, "maxDifficultyLevel": 2})"},
    {"overtime", R"({"matchTime": 1, "extraTime": 15, "maxDifficultyLevel": 1})"},
};

/// The tests' driver, outside a test.
class Sitting final : public support::RefereedTest {
    // GoogleTest leaves this method pure virtual, so a fixture created by hand needs a body for
    // it, even an empty one.
    void TestBody() override {}
};

} // namespace

std::span<const Series> AllSeries() {
    return kSeries;
}

support::MatchReport Play(const Series& series, int seed) {
    support::MatchReport report;
    try {
        Sitting game;
        // The seed and the settings are put in before the launch, so the game starts with them.
        game.Options().seed = seed;
        game.Settings(series.settings);
        game.Launch();
        game.KickOff();
        report = game.PlayRefereed(series.human);
    } catch (const std::exception& error) {
        report.faults.emplace_back(error.what());
    }
    // Checks that fail outside a running test are collected here for the whole process, and they
    // stay. A second match in the same process would inherit the failure.
    if (::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) {
        report.faults.emplace_back("a check of the driver failed; see above");
    }
    return report;
}

} // namespace quendrix::matches
