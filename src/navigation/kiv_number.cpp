#include "navigation/kiv_number.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "engine/values/number_text.h"
#include "engine/values/strings.h"

namespace quendrix::navigation {
namespace {

constexpr std::size_t kBacklog = 3;
constexpr float kBacklogSpeed = 10;

std::string FormatInCurrentCulture(double value) {
    return engine::FormatN0(value, engine::Culture::Current());
}

} // namespace

KivNumber::KivNumber(engine::Ref<engine::Label> label, Format formatter, float increaseTime, float decreaseTime,
                     int updateInterval)
    : _numberText(std::move(label)),
      _formatter(formatter ? std::move(formatter) : FormatInCurrentCulture),
      _increaseTime(increaseTime),
      _decreaseTime(decreaseTime),
      _updateInterval(updateInterval) {}

void KivNumber::SetCurrent(std::int64_t value) {
    _kivNumber = value;
    ChangeText(static_cast<double>(value));
}

void KivNumber::ChangeTo(std::int64_t to) {
    const std::int64_t from = std::exchange(_kivNumber, to);
    _animList.push_back({from, to, from < to ? _increaseTime : _decreaseTime});
    if (_animList.size() == 1) {
        PopFromQueue();
    }
}

void KivNumber::ClearAllAnimations() {
    _animList.clear();
    ChangeText(static_cast<double>(_kivNumber));
}

float KivNumber::ListLengthSpeedCoef() const {
    return _animList.size() < kBacklog ? 1 : static_cast<float>(_animList.size()) / kBacklog * kBacklogSpeed;
}

void KivNumber::Update() {
    if (IsFinished()) {
        return;
    }
    const auto to = static_cast<double>(_animList.front().To);
    const double distance = to - static_cast<double>(_animList.front().From);
    const bool rising = distance > 0;
    _deltaFrom +=
        distance * engine::Time::DeltaTime() * ListLengthSpeedCoef() / (rising ? _increaseTime : _decreaseTime);
    CallOnUpdate(_deltaFrom);
    if (InChange() && (rising ? _deltaFrom >= to : _deltaFrom <= to)) {
        DeleteFromQueue();
    }
}

void KivNumber::CallOnUpdate(double value) {
    _mod = (_mod + 1) % _updateInterval;
    if (_mod == 0) {
        ChangeText(value);
    }
}

void KivNumber::DeleteFromQueue() {
    ChangeText(static_cast<double>(_animList.front().To));
    // A listener of the text may have emptied the queue.
    if (InChange()) {
        _animList.pop_front();
        PopFromQueue();
    }
}

void KivNumber::PopFromQueue() {
    if (IsFinished()) {
        _animationFinished.Raise();
    } else {
        _deltaFrom = static_cast<double>(_animList.front().From);
    }
}

void KivNumber::ChangeText(double value) {
    std::string text = _formatter(std::floor(value));
    if (!_numberText || engine::Utf8Length(_numberText->Text()) != engine::Utf8Length(text)) {
        _digitCountChanged.Raise();
    }
    if (_numberText) {
        _numberText->SetText(std::move(text));
    }
}

} // namespace quendrix::navigation
