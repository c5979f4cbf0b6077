/*
 * An interface for crash details: an implementation supplies every operation, and callers need
 * only this header.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace quendrix::services {

/// Collects what would help to explain a crash.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    // The view does not own its text, so copy what must outlive the call.
    virtual void Log(std::string_view line) = 0;
    virtual void RecordException(const std::exception& exception) = 0;
};

} // namespace quendrix::services
