/*
 * Decides from the ball, the pitch's axis and the away goal when a zonal defender should give up
 * its zone, and where it should stand while it keeps it.
 */
#include "characters/bots/helpers/defence_helper.h"

#include "engine/physics/collider.h"
#include "match/ball/ball_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/match_controller.h"

namespace quendrix::characters {

using engine::Vec3;

bool DefenceHelper::ShouldChaseTarget(const match::MatchController& match, const Vec3& agent, float zDefenseLastLine,
                                      float desiredDefensiveMargin) {
    const Vec3 ball = match.Ball()->GetObject().Position();
    const float axis = match.GameField()->GetObject().Position().x;
    // A defender on a wing also counts as away from a ball in the middle, as 0 differs from both 1
    // and -1, while one in the middle is never out on another wing.
    const int wing = GetWing(agent.x - axis);
    const bool onOtherWing = wing != 0 && wing != GetWing(ball.x - axis);
    // With a last line of 38 and a margin of 20, the second test holds once the ball's z is above
    // 18, held or loose.
    return (onOtherWing && !match.BallHasOwner()) || zDefenseLastLine - ball.z < desiredDefensiveMargin;
}

int DefenceHelper::GetWing(float horizontalDisplacement) {
    constexpr float kMiddle = 0.25F;
    if (std::abs(horizontalDisplacement) <= kMiddle) {
        return 0;
    }
    return horizontalDisplacement > 0 ? 1 : -1;
}

Vec3 DefenceHelper::PickDefensivePosition(const match::MatchController& match, const Vec3& agent, float markingOffset,
                                          float desiredDefensiveMargin) {
    const Vec3 ball = match.Ball()->GetObject().Position();
    const Vec3 goal = match.AwayGoal()->GetObject().Position();
    const Vec3 towardsGoal = engine::Normalized(goal - ball);
    const Vec3 sideways(-towardsGoal.z, 0, towardsGoal.x);
    return engine::MoveTowards(ball, goal, std::max(desiredDefensiveMargin, 0.0F)) +
           sideways * (agent.x >= ball.x ? markingOffset : -markingOffset);
}

} // namespace quendrix::characters
