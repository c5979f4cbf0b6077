#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"

namespace quendrix::foundation {

/// Runs the action now when `isReady`, else once at the event's next raise, in its turn among the handlers.
template <class... Args>
void RunOnceWhenReady(bool isReady, engine::Event<Args...>& ready, std::function<void()> action) {
    if (isReady) {
        action();
        return;
    }
    struct Waiter : engine::Tracked {
        engine::Token token = engine::Token::None;
    };
    // The handler holds its own owner, so it lives until it has run.
    const auto waiter = std::make_shared<Waiter>();
    waiter->token = ready.Subscribe(waiter.get(), [&ready, waiter, action = std::move(action)] {
        ready.Unsubscribe(waiter->token);
        action();
    });
}

} // namespace quendrix::foundation
