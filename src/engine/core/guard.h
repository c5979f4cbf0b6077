#pragma once

#include <exception>

namespace quendrix::engine {

/// Writes the error to the log's exception channel and raises `Log::CallbackFailed`.
void ReportCallbackFailure(const std::exception& error);

/// How the engine calls into the game: one callback's error is reported, and the frame goes on.
/// Returns whether the callback ran to its end.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        ReportCallbackFailure(error);
        return false;
    }
}

} // namespace quendrix::engine
