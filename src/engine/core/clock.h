#pragma once

#include <chrono>

namespace quendrix::engine {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// Where all time comes from; reached as `Service<Clock>()`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since some fixed moment. It never jumps back, and it runs on while the machine sleeps.
    virtual std::chrono::nanoseconds Elapsed() const = 0;
    /// The calendar's time, which the user can set.
    virtual UtcTime UtcNow() const = 0;
    /// What local time is ahead of UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;
};

class SystemClock final : public Clock {
public:
    std::chrono::nanoseconds Elapsed() const override;
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset() const override;
};

/// A clock that moves only when told to. Its calendar starts at noon UTC on 2 March 2026.
class VirtualClock final : public Clock {
public:
    std::chrono::nanoseconds Elapsed() const override { return _elapsed; }
    UtcTime UtcNow() const override { return _start + std::chrono::floor<std::chrono::microseconds>(_elapsed); }
    std::chrono::seconds UtcOffset() const override { return _utcOffset; }

    void Advance(double seconds);
    /// Sets the calendar, as a user would; no time elapses.
    void SetUtcNow(UtcTime now) { _start += now - UtcNow(); }
    void SetUtcOffset(std::chrono::seconds offset) { _utcOffset = offset; }

private:
    std::chrono::nanoseconds _elapsed{};
    UtcTime _start = std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(12);
    std::chrono::seconds _utcOffset{};
};

} // namespace quendrix::engine
