/*
 * Opens panels through the queue and match-end controllers of a launched game. The fixture clones
 * an inactive panel view for each of three names and adds it to the navigator, so the queue has
 * something to show; requests go in through Register, and the tests read back the open panel and
 * the number of stops.
 */
#include "match/flow/panel_chains.h"

#include "navigation/nav.h"
#include "screens/result/game_over_panel_params.h"
#include "support/game/game_test.h"

namespace quendrix::match {
namespace {

using navigation::Nav;
using navigation::NavigationType;
using navigation::PanelParams;

class PanelChainTest : public support::GameTest {
protected:
    PanelChainTest() {
        Launch();
        for (const char* name : {"First", "Second", "Third"}) {
            engine::Object& view =
                engine::Template("ui/panel")
                    .Instantiate({.parent = Nav::Panel()->GetObject().Find("Views"), .active = false});
            Nav::Panel()->AddDefinition(name, view.GetComponent<navigation::PanelView>());
        }
    }
};

TEST_F(PanelChainTest, EachPanelFollowsTheCloseOfTheOneBefore) {
    PanelQueueController& chain = PanelQueueController::Instance();
    int stops = 0;
    chain.Stopped().Subscribe(this, [&] { ++stops; });
    // Registered first yet expected second: the request of the Stack type is shown ahead of it.
    chain.Register(std::make_shared<PanelParams>("Second"));
    chain.Register(nullptr);
    chain.Register(std::make_shared<PanelParams>("First", NavigationType::Stack));
    chain.Start();
    chain.Register(std::make_shared<PanelParams>("Third"));
    // Starting again while First is up must neither replace it nor count as a stop.
    chain.Start();

    for (const char* expected : {"First", "Second", "Third", ""}) {
        RunFor(0.2);
        EXPECT_EQ(Panel(), expected);
        // The chain stops when its last request, Third, is shown, not when that closes, so the
        // count is 1 from then on.
        EXPECT_EQ(stops, Panel() == "First" || Panel() == "Second" ? 0 : 1);
        Nav::Panel()->Close();
    }
    EXPECT_EQ(Logged(engine::LogChannel::Error).size(), 1) << "for the null request";
}

TEST_F(PanelChainTest, ABonusReachesOnlyThePlainResultPanel) {
    const auto result = [](const char* panel) {
        auto params = std::make_shared<screens::GameOverPanelParams>(panel, MatchStatistics(), 0, 1, 0, 0);
        MatchEndPanelController::Instance().Register(params);
        return params;
    };
    const auto plain = result("GameOverPanel");
    const auto tapTiming = result("TapTimingGameOverPanel");
    MatchEndPanelController::Instance().UpdateGameOverPanelParams(500);
    EXPECT_EQ(plain->BonusCoinAmount, 500);
    EXPECT_EQ(tapTiming->BonusCoinAmount, 0);
}

} // namespace
} // namespace quendrix::match
