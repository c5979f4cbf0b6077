/*
 * Drives coroutines from wait to wait: Step resumes the frame, whose awaits leave either a wait or
 * an inner routine in the promise. An inner routine is stepped first, and its wait is passed
 * outward, so the outermost routine shows what the innermost one awaits.
 */
#include "engine/core/routine.h"

namespace quendrix::engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame ends up in this local and is destroyed on return, once this object holds its
    // new one.
    Routine taken(std::move(other));
    std::swap(_frame, taken._frame);
    std::swap(_key, taken._key);
    return *this;
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

bool Routine::Step() {
    if (!_frame || _frame.done() || _frame.promise().IsOrphaned()) {
        return false;
    }
    promise_type& promise = _frame.promise();
    const auto pin = promise._pin ? promise._pin() : nullptr;
    do {
        if (promise._inner.Step()) {
            // Storing the wait again adds this routine's own owner test to a condition.
            promise.await_transform(promise._inner.CurrentWait());
            return true;
        }
        // Frees the ended inner routine, whose locals' destructors run here, so the owner is
        // tested only afterwards.
        promise._inner = {};
        if (promise.IsOrphaned()) {
            return false;
        }
        _frame.resume();
    } while (promise._inner);

    if (promise._error) {
        std::rethrow_exception(promise._error);
    }
    return !_frame.done();
}

const Wait& Routine::CurrentWait() const {
    return _frame.promise()._wait;
}

Routine Routine::WithKey(std::string key) && {
    _key = std::move(key);
    return std::move(*this);
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    if (wait.condition && _pin) {
        // The condition is likely to read the owner. Without one it holds, and the next step ends the routine.
        wait.condition = [owner = _owner, condition = std::move(wait.condition)] { return !owner || condition(); };
    }
    _wait = std::move(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    _wait = NextFrame();
    _inner = std::move(inner);
    return {};
}

} // namespace quendrix::engine
