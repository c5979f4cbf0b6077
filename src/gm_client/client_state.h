#pragma once

#include <memory>
#include <optional>

#include "engine/core/state.h"
#include "foundation/zan_log.h"
#include "gm_client/zan_gm.h"

namespace quendrix::gm_client {

/// What `ZanGm` holds; for its own source files alone.
struct ClientState {
    static ClientState& Current() { return engine::State<ClientState>(); }

    foundation::ZanLog log{"ZanGm", foundation::DebugLevels::Debug};
    engine::Event<const engine::Json&, const ZanGmGameSettings&> initialized;
    engine::Event<ZanGm::InitializationStatus> statusChanged;
    engine::Event<ZanGm::ServerTimeStatus> fetchServerTimeStatusChanged;
    engine::Event<> sentPlayerPropertyToServer;

    std::optional<ZanGmConfig> config;
    ZanGmGameSettings gameSettings;
    int simulatePlatform = 0;

    ZanGm::InitializationStatus status = ZanGm::InitializationStatus::NotStarted;
    bool initializeAutomatically = false;
    bool failedOnce = false;
    engine::Json parameters;
    std::int64_t playerId = 0;
    bool isMaintenance = false;
    std::string remotePlayerData = ZanGm::EmptyRemotePlayerData;

    ZanGm::ServerTimeStatus fetchServerTimeStatus = ZanGm::ServerTimeStatus::NotStarted;
    engine::DateTime serverTime;
    /// How far the device's clock is ahead of the server's.
    engine::TimeSpan serverClientTimeDiff;

    std::shared_ptr<ZanGmPlayerProperties> playerProperties;
    std::shared_ptr<ZanGmReporting> reporting;
    std::shared_ptr<ZanGmLiveTune> liveTune;
    std::shared_ptr<ZanGmPlayerProgress> playerProgress;
};

} // namespace quendrix::gm_client
