/*
 * Runs JSON, asset reading, blending and copying of the boid parameters over one table of member
 * pointers, so that the four cannot disagree about the members or their keys.
 */
#include "characters/boids/boid_parameters.h"

#include "engine/assets/fields.h"
#include "engine/json/serializer.h"

namespace quendrix::characters {
namespace {

struct Member {
    std::string_view key;
    float BoidParameters::*value;
    float BoidParametersDTO::*sent;
};

using Dto = BoidParametersDTO;
// A new parameter needs a field in both structs and a row here; without the row it stays at 0 in a
// blend and is neither read nor copied.
constexpr std::array<Member, 6> kMembers{{
    {"reactionTime", &BoidParameters::ReactionTime, &Dto::reactionTime},
    {"desiredDistanceToBoids", &BoidParameters::DesiredDistance, &Dto::desiredDistanceToBoids},
    {"criticTackleDistance", &BoidParameters::CriticTackleDistance, &Dto::criticTackleDistance},
    {"markingDistance", &BoidParameters::MarkingDistance, &Dto::markingDistance},
    {"slideProbability", &BoidParameters::SlideProbability, &Dto::slideProbability},
    {"attackerFollowDistance", &BoidParameters::AttackerFollowDistance, &Dto::attackerFollowDistance},
}};

} // namespace

void BoidParametersDTO::DescribeJson(engine::JsonMembers& members) {
    for (const Member& member : kMembers) {
        members.Add(member.key, this->*member.sent);
    }
}

BoidParameters BoidParameters::Lerp(const BoidParameters& easier, const BoidParameters& harder, float t) {
    BoidParameters blend;
    for (const Member& member : kMembers) {
        // At 0.5, reaction times of 0.8 and 0.2 blend to 0.5.
        blend.*member.value = engine::Lerp(easier.*member.value, harder.*member.value, t);
    }
    return blend;
}

// Copies every member, so one that the sent text lacked arrives as 0 and replaces the tier's
// value.
void BoidParameters::Populate(const BoidParametersDTO& dto) {
    for (const Member& member : kMembers) {
        this->*member.value = dto.*member.sent;
    }
}

void BoidParameters::Describe(engine::Fields& fields) {
    for (const Member& member : kMembers) {
        fields.Required(member.key, this->*member.value);
    }
}

} // namespace quendrix::characters
