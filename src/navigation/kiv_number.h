#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/core/event.h"

namespace quendrix::engine {
class Label;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// One count from a value to another.
struct KivNumberProperties {
    std::int64_t From = 0;
    std::int64_t To = 0;
    /// The seconds it was to take when it was queued.
    float Time = 0;
};

/// A number on a label that counts to its new value instead of jumping. Changes play one after another, and faster
/// when they pile up. Its owner calls `Update` every frame.
class KivNumber {
public:
    /// Gets whole numbers.
    using Format = std::function<std::string(double)>;

    /// The times are the seconds of game time that a count up or down takes, and must be positive. The label is
    /// written on every `updateInterval`-th frame of a count, and always at its end.
    KivNumber(engine::Ref<engine::Label> label, Format formatter, float increaseTime, float decreaseTime,
              int updateInterval);
    /// Writes grouped digits in the current culture.
    KivNumber(engine::Ref<engine::Label> label, float increaseTime, float decreaseTime, int updateInterval)
        : KivNumber(std::move(label), {}, increaseTime, decreaseTime, updateInterval) {}
    KivNumber(Format formatter, float increaseTime, float decreaseTime, int updateInterval)
        : KivNumber({}, std::move(formatter), increaseTime, decreaseTime, updateInterval) {}
    KivNumber(float increaseTime, float decreaseTime, int updateInterval)
        : KivNumber({}, {}, increaseTime, decreaseTime, updateInterval) {}

    /// The target of the latest change, not what the label shows.
    std::int64_t Current() const { return _kivNumber; }
    /// Shows the value at once, but leaves the queued counts to play.
    void SetCurrent(std::int64_t value);
    void ChangeTo(std::int64_t to);
    void Add(std::int64_t amount) { ChangeTo(_kivNumber + amount); }
    /// Jumps to `Current`, without `AnimationFinished`.
    void ClearAllAnimations();
    void Update();

    bool InChange() const { return !_animList.empty(); }
    bool IsFinished() const { return _animList.empty(); }
    float IncreaseTime() const { return _increaseTime; }
    void SetIncreaseTime(float seconds) { _increaseTime = seconds; }
    float DecreaseTime() const { return _decreaseTime; }
    void SetDecreaseTime(float seconds) { _decreaseTime = seconds; }
    /// How many times faster than usual it counts.
    float ListLengthSpeedCoef() const;
    const Format& Formatter() const { return _formatter; }

    /// Writes a value, rounded down, to the label.
    void ChangeText(double value);

    /// The text is about to get another length. Without a label, raised by every write.
    engine::Event<>& DigitCountChanged() { return _digitCountChanged; }
    /// The last queued count has ended.
    engine::Event<>& AnimationFinished() { return _animationFinished; }

private:
    void PopFromQueue();
    void DeleteFromQueue();
    void CallOnUpdate(double value);

    engine::Ref<engine::Label> _numberText;
    Format _formatter;
    float _increaseTime;
    float _decreaseTime;
    int _updateInterval;

    std::int64_t _kivNumber = 0;
    /// The front one is playing.
    std::deque<KivNumberProperties> _animList;
    /// How far that count has got.
    double _deltaFrom = 0;
    int _mod = 0;

    engine::Event<> _digitCountChanged;
    engine::Event<> _animationFinished;
};

} // namespace quendrix::navigation
