/*
 * Passes log messages and callback failures on to listeners through two events, with a flag that
 * keeps writes from nesting.
 */
#include "engine/core/log.h"

#include "engine/core/state.h"

namespace quendrix::engine {
namespace {

struct LogState {
    Event<LogChannel, std::string_view> messageLogged;
    Event<std::string_view> callbackFailed;
    bool writing = false;
};

} // namespace

void Log::Write(LogChannel channel, std::string_view message) {
    LogState& log = State<LogState>();
    // A throwing handler leads back here through ReportCallbackFailure; the flag drops that inner
    // message, which could otherwise recurse without end.
    if (!std::exchange(log.writing, true)) {
        log.messageLogged.RaiseGuarded(channel, message);
        log.writing = false;
    }
}

Event<LogChannel, std::string_view>& Log::MessageLogged() {
    return State<LogState>().messageLogged;
}

Event<std::string_view>& Log::CallbackFailed() {
    return State<LogState>().callbackFailed;
}

void ReportCallbackFailure(const std::exception& error) {
    Log::Exception(error.what());
    // Raise and not RaiseGuarded, since a guarded failure here would call this same function
    // again.
    Log::CallbackFailed().Raise(error.what());
}

} // namespace quendrix::engine
