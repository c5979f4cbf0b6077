#pragma once

#include <optional>

namespace quendrix::foundation {

/// Adds up real time on the application's clock while it runs. It starts stopped, at zero.
class Stopwatch {
public:
    /// Each does nothing when the watch is in that state already.
    void Start();
    void Stop();
    /// To zero, stopped.
    void Reset() { *this = {}; }
    /// To zero, running.
    void Restart();

    bool IsRunning() const { return _startedAt.has_value(); }
    double ElapsedSeconds() const;
    /// Halves go to the even neighbour.
    int RoundedSeconds() const;

private:
    double _earlierSeconds = 0;
    std::optional<double> _startedAt;
};

} // namespace quendrix::foundation
