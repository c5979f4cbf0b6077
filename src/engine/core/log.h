#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace quendrix::engine {

enum class LogChannel { Info, Warning, Error, Exception };

/// The application's log. It prints nothing itself: the executable and the tests listen to `MessageLogged`.
class Log {
public:
    static void Info(std::string_view message) { Write(LogChannel::Info, message); }
    static void Warning(std::string_view message) { Write(LogChannel::Warning, message); }
    static void Error(std::string_view message) { Write(LogChannel::Error, message); }
    static void Exception(std::string_view message) { Write(LogChannel::Exception, message); }
    static void Write(LogChannel channel, std::string_view message);

    /// A message written by one of this event's own handlers is dropped.
    static Event<LogChannel, std::string_view>& MessageLogged();
    /// An exception escaped from a callback and the engine caught it. That is always a bug, and fails any test.
    static Event<std::string_view>& CallbackFailed();
};

} // namespace quendrix::engine
