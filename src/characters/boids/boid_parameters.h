#pragma once

namespace quendrix::engine {
class Fields;
class JsonMembers;
} // namespace quendrix::engine

namespace quendrix::characters {

/// A tier of `BoidParameters` as the server sends it.
struct BoidParametersDTO {
    float reactionTime = 0;
    float desiredDistanceToBoids = 0;
    float criticTackleDistance = 0;
    float markingDistance = 0;
    float slideProbability = 0;
    float attackerFollowDistance = 0;

    void DescribeJson(engine::JsonMembers& members);
};

/// How sharp the boids are.
struct BoidParameters {
    /// Seconds between two looks at the situation.
    float ReactionTime = 0;
    /// Team-mates nearer than this push each other apart.
    float DesiredDistance = 0;
    /// How near the ball is when it is in critical range, and in marking range.
    float CriticTackleDistance = 0;
    float MarkingDistance = 0;
    /// From 0 to 1, at every steering turn in which a slide is possible.
    float SlideProbability = 0;
    /// How far behind the ball's carrier a supporter runs.
    float AttackerFollowDistance = 0;

    /// `t` is clamped.
    static BoidParameters Lerp(const BoidParameters& easier, const BoidParameters& harder, float t);

    void Populate(const BoidParametersDTO& dto);
    void Describe(engine::Fields& fields);
};

} // namespace quendrix::characters
