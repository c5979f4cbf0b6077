#include "navigation/elements/locker.h"

#include <algorithm>

namespace quendrix::navigation {

void Locker::Lock(bool value, const std::string& key) {
    const bool wasLocked = IsLocked();
    if (!value) {
        std::erase(_lockers, key);
    } else if (std::ranges::find(_lockers, key) == _lockers.end()) {
        _lockers.push_back(key);
    }
    if (IsLocked() != wasLocked) {
        _lockStatusChanged.Raise(IsLocked());
    }
}

void Locker::Remove(std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) {
        Lock(false, key);
    }
}

void Locker::Clear() {
    _lockers.clear();
    _lockStatusChanged.Raise(false);
}

void Locker::Switch(bool on, const std::string& key) {
    if (on && !IsLocked()) {
        Clear();
    } else {
        Lock(!on, key.empty() ? LockKeyDefault() : key);
    }
}

} // namespace quendrix::navigation
