#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace quendrix::foundation {

/// One keyed run of a routine on the scheduler's host. It must be held by `shared_ptr`.
class ZanCoroutine : public std::enable_shared_from_this<ZanCoroutine> {
public:
    using Callback = std::function<void(bool stopped)>;

    ZanCoroutine(std::string key, engine::Routine routine, Callback callback = {});

    const std::string& Key() const { return _key; }
    bool Running() const { return _running; }
    /// Raised once, after the callback, with whether the run was stopped.
    engine::Event<ZanCoroutine&, bool>& Finished() { return _finished; }

    /// The routine takes its first step on the next frame.
    void Start();
    /// The routine takes no further step, but the callback waits until the routine's current wait is over.
    void Stop();

private:
    static engine::Routine Wrapper(std::shared_ptr<ZanCoroutine> run);

    engine::Event<ZanCoroutine&, bool> _finished;
    Callback _callback;
    std::string _key;
    engine::Routine _routine;
    bool _running = false;
    bool _stopped = false;
};

} // namespace quendrix::foundation
