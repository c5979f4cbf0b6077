/*
 * Keeps the result panel's five events in one ResultEvents object, which engine::State hands to
 * every accessor. No accessor uses a panel's own data, so a listener's subscription is tied to the
 * shared object and not to one panel. The struct is local to this source, which leaves the
 * accessors as the way in.
 */
#include "engine/core/state.h"
#include "screens/result/game_over_panel.h"

namespace quendrix::screens {
namespace {

struct ResultEvents {
    engine::Event<> homeButtonClicked;
    engine::Event<> coinRushButtonClicked;
    engine::Event<bool> continueButtonClicked;
    engine::Event<> rematchOptionsExpired;
    engine::Event<float, int, int> rewardMultiplied;
};

} // namespace

engine::Event<>& GameOverPanel::HomeButtonClicked() {
    return engine::State<ResultEvents>().homeButtonClicked;
}

engine::Event<>& GameOverPanel::CoinRushButtonClicked() {
    return engine::State<ResultEvents>().coinRushButtonClicked;
}

engine::Event<bool>& GameOverPanel::ContinueButtonClicked() {
    return engine::State<ResultEvents>().continueButtonClicked;
}

engine::Event<>& GameOverPanel::RematchOptionsExpired() {
    return engine::State<ResultEvents>().rematchOptionsExpired;
}

engine::Event<float, int, int>& GameOverPanel::RewardMultiplied() {
    return engine::State<ResultEvents>().rewardMultiplied;
}

} // namespace quendrix::screens
