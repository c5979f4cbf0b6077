#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/scheduler/zan_coroutine.h"

namespace quendrix::foundation {

/// Runs routines and delayed actions on a host that outlasts whoever asks. A key names one run at a time: a start
/// under a busy key is ignored unless it overrides. Whatever has a key takes its first step on the next frame.
///
///     CoroutineController::StartCoroutine(Countdown(), "rewardedCountdown" + std::to_string(Id()));
///     CoroutineController::DoAfterGivenTime(0.5F, engine::Bind(this, &Panel::ShowButtons));
///
/// Bind every action and callback that uses its owner. A routine that is a method needs no such care.
class CoroutineController {
public:
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;
    using Key = std::optional<std::string_view>;

    /// Without a key the routine's own is used, which all its runs share: `Poll().WithKey("MonitorPoll")`. Throws
    /// std::invalid_argument when there is neither. The callback of an ignored start is never called.
    static void StartCoroutine(engine::Routine routine, Key key = {}, bool overrideIfExists = false,
                               ZanCoroutine::Callback onFinished = {});
    /// Takes only a true bool, to which a literal key would otherwise convert.
    static void StartCoroutine(engine::Routine routine, std::same_as<bool> auto overrideIfExists,
                               ZanCoroutine::Callback onFinished = {}) {
        StartCoroutine(std::move(routine), Key(), overrideIfExists, std::move(onFinished));
    }

    /// Frees the key at once. The run's callback comes later, when its current wait is over.
    static void StopCoroutine(std::string_view key);
    static void StopCoroutine(const engine::Routine& routine);

    static bool IsCoroutineRunning(std::string_view key);
    static bool IsCoroutineRunning(const engine::Routine& routine) { return IsCoroutineRunning(routine.Key()); }

    /// In real seconds unless `ignoreTimeScale` is off. A delay without a key cannot be stopped.
    static void DoAfterGivenTime(float time, Action actionToInvoke, Key key = {}, bool overrideIfExists = false,
                                 bool ignoreTimeScale = true);
    /// Waits for as long as a physics step lasts, not for the step itself.
    static void DoAfterFixedUpdate(Action actionToInvoke, Key key = {}, bool ignoreTimeScale = true);

    /// The predicate is tested once a frame, from the next one on.
    static void DoAfterCondition(Predicate predicate, Action actionToInvoke, Key key = {});
    /// For a predicate and an action (methods or lambdas) that use `owner`. The wait ends with the owner, where a
    /// bound predicate would stay false and hold the key for ever.
    template <std::derived_from<engine::Tracked> Owner, class Test, class Callable>
    static void DoAfterCondition(Owner* owner, Test predicate, Callable actionToInvoke, Key key = {}) {
        DoAfterCondition([alive = engine::Ref<Owner>(owner),
                          holds = engine::Bind(owner, std::move(predicate))]() mutable { return !alive || holds(); },
                         engine::Bind(owner, std::move(actionToInvoke)), key);
    }

    /// Forgets every key and every subscriber. Routines under way run on without their keys.
    static void Reset();

    static engine::Event<ZanCoroutine&>& CoroutineStarted();
    /// A run has left the key table; the flag tells whether it was stopped.
    static engine::Event<ZanCoroutine&, bool>& CoroutineFinished();
};

} // namespace quendrix::foundation
