#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "gm_client/config/game_settings.h"
#include "gm_client/identity/player_properties.h"

namespace quendrix::gm_client {

/// The server's copy of the player data.
struct ServerCopy {
    std::string data;
    /// The count of the last difference that went into it.
    std::uint64_t diffCount = 0;
    /// The server has replaced it, so the client's waiting differences no longer apply.
    bool isDirty = false;
};

/// The members of the start-up reply that the client itself keeps, checked and opened.
struct StartupReply {
    struct Experiment {
        int id = 0;
        int variant = 0;
    };
    struct PropertyLists {
        std::vector<ZanGmPlayerProperty> available;
        std::vector<ZanGmPlayerProperty> current;
    };

    /// Stores nothing, so a reply is applied whole or not at all. Throws std::runtime_error, which names the member
    /// at fault and never quotes it.
    static StartupReply Read(const engine::Json& parameters, std::string_view keyPrefix);

    std::int64_t playerId = 0;
    std::optional<bool> isMaintenance;
    std::optional<Experiment> experiment;
    std::optional<std::string> token;
    std::optional<bool> isTestDevice;
    std::optional<PropertyLists> playerProperties;
    ZanGmGameSettings gameSettings;
    /// Unix time in milliseconds.
    std::optional<std::int64_t> serverTime;
    std::optional<ServerCopy> remotePlayerData;
};

} // namespace quendrix::gm_client
