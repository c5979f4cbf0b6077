#pragma once

#include "engine/core/ref.h"
#include "engine/core/state.h"
#include "foundation/scheduler/coroutine_controller.h"

namespace quendrix::standins {

/// Base of `T`, the local implementation of a service.
template <class T, class Interface>
class StandIn : public Interface, public engine::Tracked {
public:
    /// For a test to script it or look into it. Throws when the service is of another class.
    static T& Current() { return dynamic_cast<T&>(engine::Service<Interface>()); }

protected:
    /// Answers on a later frame, as the real service would.
    void Later(std::function<void()> answer) {
        foundation::CoroutineController::DoAfterFixedUpdate(engine::Bind(this, std::move(answer)));
    }
};

} // namespace quendrix::standins
