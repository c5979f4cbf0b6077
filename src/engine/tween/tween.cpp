#include "engine/tween/tween.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace quendrix::engine {

struct Tween::Run {
    Ref<const Tracked> target;
    float seconds = 0;
    std::function<void(float)> apply;
    Ease ease = Ease::OutQuad;
    int flashes = 1;
    bool realTime = false;
    int legs = 1;
    LoopType loopType = LoopType::Restart;
    Callback onStart;
    Callback onStepComplete;
    Callback onComplete;

    bool over = false;
    int leg = 0;
    float legSeconds = 0;

    bool IsActive() const { return !over && target; }

    void Advance() {
        Call(std::exchange(onStart, nullptr));
        legSeconds += realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        while (IsActive() && legSeconds >= seconds) {
            FinishLeg();
            if (seconds <= 0) {
                // One leg a frame, or an endless loop would never return.
                return;
            }
            legSeconds -= seconds;
        }
        if (IsActive()) {
            const float t = legSeconds / seconds;
            apply(Eased(ease, IsBackwards() ? 1 - t : t, flashes));
        }
    }

    void FinishLeg() {
        apply(IsBackwards() ? 0 : 1);
        ++leg;
        if (IsActive()) {
            Call(onStepComplete);
        }
        if (IsActive() && legs != kForever && leg >= legs) {
            over = true;
            Call(onComplete);
        }
    }

    bool IsBackwards() const { return loopType == LoopType::Yoyo && leg % 2 == 1; }

    /// Takes a copy, since a callback may replace itself.
    static void Call(Callback callback) { // NOLINT(performance-unnecessary-value-param)
        if (callback) {
            Guarded(callback);
        }
    }
};

/// Owns the running tweens and advances them in the order in which they were started.
class TweenRunner : public Tracked {
public:
    TweenRunner() { Application::On(Phase::Tweens).Subscribe(this, &TweenRunner::Advance); }

    Tween Add(Tween::Run run) {
        Tween tween;
        tween._run = _runs.emplace_back(std::make_shared<Tween::Run>(std::move(run)));
        return tween;
    }

    void Kill(const Tracked& target) {
        for (const auto& run : _runs) {
            run->over |= run->target == &target;
        }
    }

private:
    void Advance() {
        // Tweens that callbacks start join the end of the list, and wait for the next frame.
        for (size_t index = 0, count = _runs.size(); index < count; ++index) { // NOLINT(modernize-loop-convert)
            Tween::Run& run = *_runs[index];
            if (run.IsActive() && !Guarded([&] { run.Advance(); })) {
                run.over = true;
            }
        }
        // What a callback captured may start or kill tweens as it is destroyed, so that happens outside the list.
        std::vector<std::shared_ptr<Tween::Run>> ended;
        for (auto& run : _runs) {
            if (!run->IsActive()) {
                ended.push_back(std::move(run));
            }
        }
        std::erase(_runs, nullptr);
    }

    std::vector<std::shared_ptr<Tween::Run>> _runs;
};

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto run = _run.lock()) {
        change(*run);
    }
    return *this;
}

Tween Tween::Start(const Tracked& target, float seconds, std::function<void(float)> apply) {
    return State<TweenRunner>().Add({.target = &target, .seconds = std::max(0.0F, seconds), .apply = std::move(apply)});
}

Tween Tween::SetEase(Ease ease, int flashes) const {
    return With([&](Run& run) {
        run.ease = ease;
        run.flashes = flashes;
    });
}

Tween Tween::InRealTime() const {
    return With([](Run& run) { run.realTime = true; });
}

Tween Tween::Loop(int legs, LoopType type) const {
    return With([&](Run& run) {
        run.legs = legs;
        run.loopType = type;
    });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](Run& run) { run.onStart = std::move(callback); });
}

Tween Tween::OnStepComplete(Callback callback) const {
    return With([&](Run& run) { run.onStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](Run& run) { run.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto run = _run.lock();
    return run && run->IsActive();
}

void Tween::Kill() const {
    With([](Run& run) { run.over = true; });
}

void KillTweens(const Tracked& target) {
    State<TweenRunner>().Kill(target);
}

Tween TweenScale(Object& object, const Vec3& to, float seconds) {
    return TweenProperty(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween TweenPosition(Object& object, const Vec3& to, float seconds) {
    return TweenProperty(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween TweenLocalPosition(Object& object, const Vec3& to, float seconds) {
    return TweenProperty(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween TweenLocalY(Object& object, float to, float seconds) {
    return TweenProperty(
        object, [](const Object& moved) { return moved.LocalPosition().y; },
        [](Object& moved, float y) { moved.SetLocalPosition(WithY(moved.LocalPosition(), y)); }, to, seconds);
}

} // namespace quendrix::engine
