#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/human_bone.h"
#include "engine/scene/object.h"

namespace quendrix::engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Null when `root` has no such bone below it.
Object* FindBone(Object& root, HumanBone bone);

/// The scene objects that a graph's clips name, found once, with the pose they had at that moment.
class Rig {
public:
    /// Throws `AssetError` for an object that is missing or cannot show what is keyed. `tables` must outlive the rig.
    Rig(Object& root, const ClipTables& tables);

    const Pose& Rest() const { return _rest; }
    /// Writes what some clip keys, and the position and rotation of every bone, which a ragdoll may have moved.
    void Write(const Pose& pose) const;

private:
    struct Part {
        Ref<Object> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool moves = false;
        bool turns = false;
        bool scales = false;
        bool switches = false;
        /// Each of these is set only if something is to be written to it.
        Ref<RectTransform> rect;
        Ref<Graphic> tinted;
        Ref<Graphic> faded;
        Ref<CanvasGroup> group;
        Ref<Image> image;
    };

    Part& Add(Object& object);
    void Bind(Object& object, const ClipTarget& target);
    void AddBones(Object& root);
    static void WritePlacement(const Part& part, const float* values);
    void WriteLook(const Part& part, const float* values) const;

    const ClipTables* _tables;
    /// The graph's targets in their order, then the bones that no clip names.
    std::vector<Part> _parts;
    Pose _rest;
};

} // namespace quendrix::engine
