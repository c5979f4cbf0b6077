#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace quendrix::engine {

class Object;

enum class LoopType {
    Restart,
    /// Every second leg runs backwards, so an even number of legs ends on the start value.
    Yoyo,
};

/// A handle to a value that is moving towards an end value. Dropping the handle leaves the tween running, and every
/// operation is harmless on an empty handle or a tween that is over.
///
/// A tween first acts in the next tween phase, never inside the call that starts it. It lands exactly on its end
/// value, keeps running while its target is switched off, and dies silently with its target. Unless told otherwise it
/// runs once, in game time, with the OutQuad ease:
///
///     _opening = TweenScale(GetObject(), Vec3(1), 0.3F).SetEase(Ease::OutBack).OnComplete(this, &Popup::OnOpened);
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;
    /// Calls `apply` every frame with the eased progress: 0 at the start value, 1 at the end value.
    static Tween Start(const Tracked& target, float seconds, std::function<void(float)> apply);

    /// `flashes` is for Ease::Flash.
    Tween SetEase(Ease ease, int flashes = 1) const;
    /// Ignores the time scale.
    Tween InRealTime() const;
    /// Runs this many legs in all, each of the full duration.
    Tween Loop(int legs, LoopType type = LoopType::Restart) const;

    /// Each of these replaces the callback set before. A plain callback may use the target, which is alive whenever it
    /// runs; to use anything else, name that as the owner, and the callback is skipped once the owner is gone.
    Tween OnStart(Callback callback) const;
    /// After every leg, the last included.
    Tween OnStepComplete(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    template <class Owner, class Callable>
    Tween OnStart(Owner* owner, Callable callable) const {
        return OnStart(Bind(owner, std::move(callable)));
    }
    template <class Owner, class Callable>
    Tween OnStepComplete(Owner* owner, Callable callable) const {
        return OnStepComplete(Bind(owner, std::move(callable)));
    }
    template <class Owner, class Callable>
    Tween OnComplete(Owner* owner, Callable callable) const {
        return OnComplete(Bind(owner, std::move(callable)));
    }

    /// False from its completion callback onwards.
    bool IsActive() const;
    /// Stops it where it is, with no further callback.
    void Kill() const;

private:
    friend class TweenRunner;
    struct Run;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Run> _run;
};

/// Kills the tweens whose target is exactly this. An object's do not include those of its components.
void KillTweens(const Tracked& target);

/// Hands `set` a value that moves from `from` to `to`.
template <class T, class Set>
Tween TweenValue(const Tracked& target, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return Tween::Start(target, seconds,
                        [=](float progress) mutable { set(progress == 1 ? to : LerpUnclamped(from, to, progress)); });
}

/// Moves a property of `target` to `to`, from the value it has when the tween first acts. `get` and `set` are methods,
/// or callables that take the target first: `TweenProperty(slider, &Slider::Value, &Slider::SetValue, 1.0F, 0.2F)`.
template <class Target, class Get, class Set, class T>
Tween TweenProperty(Target& target, Get get, Set set, T to, float seconds) {
    return Tween::Start(target, seconds, [=, &target, from = std::optional<T>()](float progress) mutable {
        if (!from) {
            from = std::invoke(get, target);
        }
        std::invoke(set, target, progress == 1 ? to : LerpUnclamped(*from, to, progress));
    });
}

Tween TweenScale(Object& object, const Vec3& to, float seconds);
/// In world space.
Tween TweenPosition(Object& object, const Vec3& to, float seconds);
Tween TweenLocalPosition(Object& object, const Vec3& to, float seconds);
Tween TweenLocalY(Object& object, float to, float seconds);

} // namespace quendrix::engine
