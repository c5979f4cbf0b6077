#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "navigation/elements/lock_types.h"

namespace quendrix::navigation {

/// Holds a state off for as long as anyone wants it off: each party takes and releases a key of its own.
class Locker : public engine::Tracked {
public:
    bool IsLocked() const { return !_lockers.empty(); }
    /// The key that all callers without one of their own share.
    std::string LockKeyDefault() const { return std::to_string(Id()) + "Default"; }

    /// Takes or releases a key. A key is held once, however often it is taken.
    void Lock(bool value, const std::string& key);
    void Remove(std::initializer_list<std::string> keys);
    /// Reports a release even when no key was held.
    void Clear();

    /// Switches the state that this locker holds off, under the default key when `key` is empty. Switching on what no
    /// key holds reports a release all the same, so that the owner applies the state again.
    void Switch(bool on, const std::string& key);

    /// True when the first key is taken, false when the last is released.
    engine::Event<bool>& LockStatusChanged() { return _lockStatusChanged; }

private:
    std::vector<std::string> _lockers;
    engine::Event<bool> _lockStatusChanged;
};

} // namespace quendrix::navigation
