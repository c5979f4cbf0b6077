#pragma once

namespace quendrix::engine {

/// The bones of a humanoid rig: the objects of these very names below its animator. A rig may lack any but the hips.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
};

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::RightToes) + 1;

} // namespace quendrix::engine
