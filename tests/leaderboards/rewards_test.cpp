/*
 * Follows rewards from the server's texts through the inbox to the popups that pay them. They
 * arrive with the start-up reply or through PushRewardData, NotifyRewards turns what is waiting
 * into popups, and the coins are added when a popup is claimed. ClaimAll measures each payment by
 * the change in the player's currency, so merging and double payment both show in its result.
 */
#include <fmt/format.h>

#include "leaderboards/rewards/claim_reward_popup.h"
#include "leaderboards/rewards/kiv_gm_rewards.h"
#include "leaderboards/rewards/kiv_rewards_controller.h"
#include "navigation/nav.h"
#include "support/game/league_test.h"

namespace quendrix::leaderboards {
namespace {

using engine::Json;
using ::testing::HasSubstr;

class RewardInbox : public support::LeagueTest {
protected:
    // The reward is a JSON text of its own inside the record, and the doubled braces are how fmt
    // writes a literal brace. The rank is fixed at 3, which the message test looks for.
    static Json Reward(int id, int mode, int coins, int source = 1) {
        return Json::Object{{"sourceType", source},
                            {"sourceId", id},
                            {"reward", fmt::format(R"({{"mode":{},"rank":3,"soft":{}}})", mode, coins)}};
    }
    static std::string Wire(Json::Array rewards) { return Json(std::move(rewards)).ToString(); }

    /// Confirms every reward popup that comes, and gives what each has paid.
    std::vector<float> ClaimAll() {
        std::vector<float> paid;
        // Two seconds without a new popup end the loop, so having nothing to claim gives an empty
        // list.
        while (RunUntil([] { return Popup() == "KivRewardPopup"; }, 2)) {
            const float before = Record().CurrencyAmount();
            Tap("KivRewardPopup/Claim");
            // Presses the button again before the popup is gone; a second payment would show up in
            // the difference below.
            Hand().Tap("KivRewardPopup/Claim");
            WaitForPopup("");
            paid.push_back(Record().CurrencyAmount() - before);
        }
        // Sorted so that the tests do not depend on the order in which the popups come.
        std::ranges::sort(paid);
        return paid;
    }
};

TEST_F(RewardInbox, StartUpRewardsAreMergedPaidOnceAndTheUnusableDropped) {
    const Json unreadable = Json::Object{{"sourceType", 1}, {"sourceId", 20}, {"reward", "{"}};
    // The two rewards of mode 2 merge into 100 + 50 = 150, and mode 1 stays apart with 70. The
    // unreadable text, the 0 coins, mode 5 and source type 0 are dropped.
    Server().Force("/initialize",
                   {.members = {{"rewards", Wire({unreadable, Reward(10, 2, 100), Reward(11, 2, 50), Reward(12, 1, 70),
                                                  Reward(13, 2, 0), Reward(14, 5, 10), Reward(15, 2, 10, 0)})}}});
    Launch();
    KivRewardsController::NotifyRewards();
    EXPECT_EQ(ClaimAll(), (std::vector<float>{70, 150}));
    EXPECT_FALSE(KivRewardsController::HasRewards());

    // Ids 10 and 11 have been paid already, so sending them again must not put them back in the
    // inbox.
    KivGmRewards::PushRewardData(Wire({Reward(10, 2, 100), Reward(11, 2, 50)}));
    EXPECT_FALSE(KivRewardsController::HasRewards());
}

TEST_F(RewardInbox, APopupPaysWhatWasMergedIntoItsRewardMeanwhile) {
    Launch();
    KivGmRewards::PushRewardData(Wire({Reward(10, 2, 5980)}));
    KivRewardsController::NotifyRewards();
    WaitForPopup("KivRewardPopup");
    // The amount is cut, not rounded: 5980 would otherwise read as 6k.
    EXPECT_EQ(Text("KivRewardPopup/Amount"), "5.9k");
    EXPECT_THAT(Text("KivRewardPopup/Message"), HasSubstr("number 3"));

    // Arrives while the popup is open and joins its reward, so a single claim pays 5980 + 20 =
    // 6000.
    KivGmRewards::PushRewardData(Wire({Reward(11, 2, 20)}));
    KivRewardsController::NotifyRewards();
    EXPECT_EQ(ClaimAll(), std::vector<float>{6000});
}

TEST_F(RewardInbox, ARewardMadeOnTheSpotLeavesTheInboxAloneAndMayBringItsOwnTexts) {
    Launch();
    KivGmRewards::PushRewardData(Wire({Reward(1, 2, 100)}));
    const auto content = std::make_shared<LeagueReward>();
    content->Coin = 40;
    KivRewardsController::QuickReward(RewardSourceType::Leaderboard, content);
    EXPECT_EQ(ClaimAll(), std::vector<float>{40});
    // The 100 pushed earlier is still waiting, since the quick reward of 40 was paid without going
    // through the inbox.
    EXPECT_TRUE(KivRewardsController::HasRewards());

    navigation::Nav::Popup()->Register(std::make_shared<GameRewardPopupParams>(
        KivRewardsController::ExtractAndMergeRewards().at(0), PopupTextViewContent{"Hello", "For you"}));
    WaitForPopup("KivRewardPopup");
    EXPECT_EQ(Text("KivRewardPopup/Title") + Text("KivRewardPopup/Message"), "HelloFor you");
}

} // namespace
} // namespace quendrix::leaderboards
