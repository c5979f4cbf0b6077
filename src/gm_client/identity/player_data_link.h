#pragma once

#include <memory>

#include "stats/player_data_server.h"

namespace quendrix::gm_client {

/// The client as `stats::PlayerStats::Initialize` wants to be given it.
std::shared_ptr<stats::PlayerDataServer> MakePlayerDataServer();

} // namespace quendrix::gm_client
