#pragma once

#include <string_view>

#include "engine/json/json.h"

namespace quendrix::standins {

/// What the stand-in hands out in the handshake.
struct ServerSettings {
    /// Reads a settings file: one object of remote settings, whose member "gameSettings" overrides those.
    /// Throws std::runtime_error, naming `fileName`, for anything else.
    static ServerSettings Parse(std::string_view text, std::string_view fileName);

    engine::Json remoteSettings = engine::Json::Object();
    engine::Json gameSettings =
        engine::Json::Object{{"trackProgress", true}, {"remotePlayerDataEnabled", true}, {"liveTuneEnabled", false}};
};

} // namespace quendrix::standins
