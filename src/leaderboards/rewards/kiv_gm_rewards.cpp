/*
 * Takes the rewards out of a server reply as text, parses them and hands them to the inbox. The
 * constructor registers two callbacks, one for the start-up parameters and one for the game's
 * initialisation, and both end by queueing popups.
 */
#include "leaderboards/rewards/kiv_gm_rewards.h"

#include "engine/core/log.h"
#include "gm_client/zan_gm.h"
#include "leaderboards/rewards/kiv_rewards_controller.h"
#include "match/game_controller.h"

namespace quendrix::leaderboards {
namespace {

void Initialize(const engine::Json& parameters, const gm_client::ZanGmGameSettings& /*gameSettings*/) {
    if (const auto text = KivGmRewards::TextIn(parameters)) {
        // Stored before the notification below, so that new rewards get their popups in the same
        // pass.
        KivGmRewards::PushRewardData(*text);
    }
    KivRewardsController::NotifyRewards();
}

} // namespace

KivGmRewards::KivGmRewards() {
    gm_client::ZanGm::DoAfterInitializedWithParameters(&Initialize);
    match::GameController::Instance()->DoAfterInitialized(&KivRewardsController::NotifyRewards);
}

std::optional<std::string> KivGmRewards::TextIn(const engine::Json& reply) {
    const engine::Json* rewards = reply.Find("rewards");
    // A missing key and an explicit null both count as no rewards.
    return rewards == nullptr || rewards->IsNull() ? std::nullopt : std::optional(rewards->ToPlainText());
}

RewardCollectionDTO KivGmRewards::GetRewardsCollection(std::string_view text) {
    auto collection = RewardCollectionDTO::Read(text);
    if (!collection) {
        engine::Log::Warning("The server's rewards cannot be read: " + std::string(text));
    }
    return std::move(collection).value_or(RewardCollectionDTO());
}

void KivGmRewards::PushRewardData(std::string_view text) {
    KivRewardsController::AddRewards(GetRewardsCollection(text));
}

} // namespace quendrix::leaderboards
