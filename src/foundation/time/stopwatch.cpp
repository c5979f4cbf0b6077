#include "foundation/time/stopwatch.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace quendrix::foundation {

void Stopwatch::Start() {
    if (!IsRunning()) {
        _startedAt = engine::Time::RealtimeSinceStartup();
    }
}

void Stopwatch::Stop() {
    _earlierSeconds = ElapsedSeconds();
    _startedAt.reset();
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::ElapsedSeconds() const {
    return _earlierSeconds + (_startedAt ? engine::Time::RealtimeSinceStartup() - *_startedAt : 0);
}

int Stopwatch::RoundedSeconds() const {
    return engine::RoundToInt(static_cast<float>(ElapsedSeconds()));
}

} // namespace quendrix::foundation
