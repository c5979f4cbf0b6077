#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace quendrix::engine {

/// What a routine awaits. Waits for a frame, a time or a condition end on the next frame at the earliest.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Condition, FixedUpdate, EndOfFrame };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}
inline Wait WaitForSeconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait WaitForRealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// The condition is tested once a frame.
inline Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
inline Wait WaitForFixedUpdate() {
    return {Wait::Kind::FixedUpdate};
}
inline Wait WaitForEndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A coroutine that can `co_await` a `Wait`, or another routine to its end. Nothing runs until it is started.
///
/// A routine that is a method of a tracked object ends silently when that object is destroyed, wherever it runs.
/// Take parameters by value, and never write a routine as a lambda with captures: both would dangle after a wait.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})), _key(std::move(other._key)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_frame); }

    /// Runs up to the next wait. Returns false once the routine has ended; its exception reaches the caller.
    bool Step();
    /// What the last step stopped to wait for.
    const Wait& CurrentWait() const;

    /// Declares the name under which a keyed scheduler knows every run of this routine.
    Routine WithKey(std::string key) &&;
    const std::string& Key() const { return _key; }

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
    std::string _key;
};

class Routine::promise_type {
public:
    promise_type() = default;

    template <class Owner, class... Parameters>
        requires std::is_base_of_v<Tracked, Owner>
    explicit promise_type(Owner& owner, Parameters&... /*parameters*/)
        : _owner(&owner), _pin([&owner] { return detail::Pin(&owner); }) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine inner);

private:
    friend class Routine;

    bool IsOrphaned() const { return _pin && !_owner; }

    Ref<const Tracked> _owner;
    /// Set exactly when there is an owner.
    std::function<std::shared_ptr<const void>()> _pin;
    Wait _wait;
    Routine _inner;
    std::exception_ptr _error;
};

/// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
public:
    struct Run;

    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Run> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// Harmless after the end. From inside the routine, it takes effect at the next wait.
    void Stop() const;

private:
    std::weak_ptr<Run> _run;
};

/// Runs the first step inside this call and the rest from the frame loop. An exception is reported and ends the
/// routine. `started` gets the handle before the first step.
RoutineHandle StartRoutine(Routine routine, const std::function<void(const RoutineHandle&)>& started = {});

} // namespace quendrix::engine
