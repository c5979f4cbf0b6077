#include "engine/scene/scene.h"
#include "navigation/badges/notification_element.h"
#include "support/game/game_test.h"

namespace quendrix {
namespace {

using navigation::NotificationElement;

class MenuBadges : public support::GameTest {};

TEST_F(MenuBadges, TakeTurnsToPulse) {
    // A hat within reach and the shop's reward show two badges at least.
    Launch([](PlayerData& record) {
        record.SetLevel(5);
        record.SetCurrencyAmount(5000);
    });
    RunFor(1);
    std::vector<std::string> cycles;
    int shown = 0;
    for (NotificationElement* badge : engine::Scene::FindAll<NotificationElement>()) {
        if (!badge->GetObject().IsActiveInHierarchy()) {
            continue;
        }
        ++shown;
        badge->Animator().AnimationStepCompleted().Subscribe(
            this, [&cycles, path = badge->GetObject().Path()](auto&) { cycles.push_back(path); });
    }
    ASSERT_GE(shown, 2);
    RunFor(12);

    // Two cycles each, one badge at a time.
    std::vector<std::pair<std::string, int>> turns;
    for (const std::string& path : cycles) {
        if (turns.empty() || turns.back().first != path) {
            turns.emplace_back(path, 0);
        }
        ++turns.back().second;
    }
    // The first and the last turn may lie partly outside the watch.
    ASSERT_GE(turns.size(), 4U) << ::testing::PrintToString(cycles);
    for (std::size_t turn = 1; turn + 1 < turns.size(); ++turn) {
        EXPECT_EQ(turns[turn].second, 2) << turns[turn].first;
    }
}

} // namespace
} // namespace quendrix
