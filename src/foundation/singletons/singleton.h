#pragma once

#include "engine/core/state.h"

namespace quendrix::foundation {

/// Base of a plain class `T` that exists once: it is made on first use and lasts as long as the application.
template <class T>
class Singleton {
public:
    static T& Instance() { return engine::State<T>(); }
};

} // namespace quendrix::foundation
