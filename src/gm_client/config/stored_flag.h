#pragma once

#include <string_view>

#include "engine/storage/preferences.h"

namespace quendrix::gm_client {

/// The client stores a switch as the plain integer 1 or 0, and only 1 is on.
inline bool StoredFlag(std::string_view key, bool whenAbsent = false) {
    return engine::Preferences::Plain().GetInt(key, whenAbsent ? 1 : 0) == 1;
}

inline void StoreFlag(std::string_view key, bool isOn) {
    engine::Preferences::Plain().SetInt(key, isOn ? 1 : 0);
}

} // namespace quendrix::gm_client
