/*
 * Connects the slots of a pose to real objects and writes poses into them. Construction resolves
 * each clip target, remembers the authored placement, notes which channels are keyed, and builds
 * the rest pose alongside, so that a part and its slots share one index. Targets are bound first,
 * in table order, because tracks address them by that index; bones that no clip names are added
 * behind them. Write then touches only what binding marked, and expects a pose laid out like the
 * rest pose.
 */
#include "engine/animation/rig.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace quendrix::engine {
namespace {

/// At rest an image keeps whatever sprite it has.
constexpr float kNoSprite = -1;

Object* FindBelow(Object& root, std::string_view name) {
    return root.Find(name.starts_with('.') ? std::string(name) : fmt::format("${}", name));
}

bool IsKeyed(const ClipTarget& target, Channel first, int count = 1) {
    // Tests `count` neighbouring channels at once. For Pitch and 3 the bits shift down by 3 and
    // are masked with 7, so one keyed angle is enough to have all three written.
    return (target.channels.to_ulong() >> Slot(0, first) & ((1U << count) - 1)) != 0;
}

template <class T>
T* Required(const Object& object, const ClipTarget& target) {
    // Looked up while binding, so a clip that needs a missing component is reported when the rig
    // is built, not while it plays.
    T* component = object.GetComponent<T>();
    if (component == nullptr) {
        target.where.Fail(fmt::format("{} has no {} to animate", object.Path(), TypeName(typeid(T))));
    }
    return component;
}

float Value(const float* values, Channel channel) {
    // `values` already starts at the part's own slots, hence target 0.
    return values[Slot(0, channel)];
}

Vec3 Triple(const float* values, Channel first) {
    // Relies on the three channels being neighbours in the enum.
    values += Slot(0, first);
    return {values[0], values[1], values[2]};
}

} // namespace

Object* FindBone(Object& root, HumanBone bone) {
    return FindBelow(root, EnumName(bone));
}

Rig::Rig(Object& root, const ClipTables& tables) : _tables(&tables) {
    for (const ClipTarget& target : tables.targets) {
        Object* object = FindBelow(root, target.name);
        if (object == nullptr) {
            target.where.Fail(fmt::format("'{}' does not name exactly one object of {}", target.name, root.Path()));
        }
        Bind(*object, target);
    }
    // A graph without clips only makes decisions, and must leave the bones to the animator that has them.
    if (!_parts.empty() && FindBone(root, HumanBone::Hips) != nullptr) {
        AddBones(root);
    }
}

void Rig::Write(const Pose& pose) const {
    for (size_t index = 0; index < _parts.size(); ++index) {
        // A part whose object is gone is skipped but keeps its index, so those after it still read
        // their own slots.
        if (const Part& part = _parts[index]; part.object) {
            const float* values = &pose[index * kChannelCount];
            WritePlacement(part, values);
            WriteLook(part, values);
        }
    }
}

Rig::Part& Rig::Add(Object& object) {
    const size_t index = _parts.size();
    // New slots are 0, which means no offset for position and angles. Scale is a factor and has to
    // start at 1. Colour and alpha stay 0 unless Bind finds them keyed, and are not read
    // otherwise.
    _rest.resize(_rest.size() + kChannelCount);
    std::fill_n(&_rest[Slot(index, Channel::ScaleX)], 3, 1.0F);
    _rest[Slot(index, Channel::Active)] = object.IsActiveSelf() ? 1 : 0;
    _rest[Slot(index, Channel::Sprite)] = kNoSprite;
    // The reference holds only until the next part is added.
    return _parts.emplace_back(Part{&object, object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
}

void Rig::Bind(Object& object, const ClipTarget& target) {
    // Taken before Add, which makes the list longer.
    const size_t index = _parts.size();
    Part& part = Add(object);
    part.moves = IsKeyed(target, Channel::X, 3);
    part.turns = IsKeyed(target, Channel::Pitch, 3);
    part.scales = IsKeyed(target, Channel::ScaleX, 3);
    part.switches = IsKeyed(target, Channel::Active);
    // An element with no authored rectangle gets one only when it is loaded, which may be after the animator.
    if (part.moves &&
        (object.GetComponent<RectTransform>() != nullptr || object.GetComponent<UiElement>() != nullptr)) {
        part.rect = &RectTransform::Of(object);
        // The offsets are added to the anchored position from now on, so that replaces the local
        // position as the base.
        part.position = Vec3(part.rect->AnchoredPosition(), 0);
    }
    if (IsKeyed(target, Channel::Red, 3)) {
        part.tinted = Required<Graphic>(object, target);
        const Color& color = part.tinted->Color();
        // Colour channels replace instead of offsetting, so rest must hold the element's own
        // colour.
        std::ranges::copy(std::array{color.r, color.g, color.b}, &_rest[Slot(index, Channel::Red)]);
    }
    if (IsKeyed(target, Channel::Alpha)) {
        // A group is preferred to the graphic; one of the two is used, not both.
        part.group = object.GetComponent<CanvasGroup>();
        part.faded = part.group ? nullptr : Required<Graphic>(object, target);
        _rest[Slot(index, Channel::Alpha)] = part.group ? part.group->Alpha() : part.faded->Color().a;
    }
    if (IsKeyed(target, Channel::Sprite)) {
        part.image = Required<Image>(object, target);
    }
}

void Rig::AddBones(Object& root) {
    for (int index = 0; index < kHumanBoneCount; ++index) {
        if (Object* bone = FindBone(root, static_cast<HumanBone>(index))) {
            const auto known = std::ranges::find_if(_parts, [&](const Part& part) { return part.object == bone; });
            // A bone that a clip already animates keeps its part. A second one would write the
            // rest placement over the keyed one.
            Part& part = known != _parts.end() ? *known : Add(*bone);
            // Bones are placed on every write, keyed or not, so changes made to them in between do
            // not pile up.
            part.moves = part.turns = true;
        }
    }
}

void Rig::WritePlacement(const Part& part, const float* values) {
    Object& object = *part.object;
    const Vec3 position = part.position + Triple(values, Channel::X);
    if (part.rect) {
        part.rect->SetAnchoredPosition(position);
    } else if (part.moves) {
        object.SetLocalPosition(position);
    }
    if (part.turns) {
        // The offset stands on the right, so the angles turn about the axes of the authored
        // orientation.
        object.SetLocalRotation(part.rotation * Euler(Triple(values, Channel::Pitch)));
    }
    if (part.scales) {
        object.SetLocalScale(part.scale * Triple(values, Channel::ScaleX));
    }
}

void Rig::WriteLook(const Part& part, const float* values) const {
    if (part.tinted) {
        const Vec3 rgb = Triple(values, Channel::Red);
        // The current alpha is kept, since fading is written separately below.
        part.tinted->SetColor({rgb.r, rgb.g, rgb.b, part.tinted->Color().a});
    }
    if (part.group) {
        part.group->SetAlpha(Value(values, Channel::Alpha));
    } else if (part.faded) {
        // Additive layers can push the sum outside 0 to 1.
        part.faded->SetAlpha(Clamp01(Value(values, Channel::Alpha)));
    }
    // The value is an index into the sprite table. Discrete channels are copied and not blended,
    // so the exact comparison works.
    if (const float sprite = Value(values, Channel::Sprite); part.image && sprite != kNoSprite) {
        if (const SpritePtr& shown = _tables->sprites[static_cast<size_t>(sprite)]; shown != part.image->Sprite()) {
            part.image->SetSprite(shown);
        }
    }
    // Comes last, so an object that is switched on already has its new placement and look.
    if (part.switches) {
        part.object->SetActive(Value(values, Channel::Active) != 0);
    }
}

} // namespace quendrix::engine
