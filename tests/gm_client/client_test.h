#pragma once

#include "engine/storage/preferences.h"
#include "gm_client/settings/remote_settings.h"
#include "gm_client/zan_gm_controller.h"
#include "stats/stat_key.h"
#include "support/engine_test.h"
#include "support/server/test_server.h"
#include "support/test_paths.h"

namespace quendrix::gm_client {

/// The client as the scene sets it up, with a save file and a small player record, against the stand-in server.
class ClientTest : public support::EngineTest {
public:
    static constexpr stats::StoredKey<stats::IntStat> kCoins{"Coins"};
    static constexpr stats::StoredKey<stats::StringStat> kName{"Name"};

    ClientTest() { Prepare(); }

    /// Makes the boot component, with the game's own settings unless it is given others.
    void Boot(std::string_view gameSettings = {});
    /// Boots, and runs until the remote settings are ready.
    void Launch(std::string_view gameSettings = {});
    /// Quits, and gets a fresh application ready to boot from the same saves.
    void Quit();

    /// Runs in long frames, which spares the time of thousands.
    void Pass(double seconds) { RunFrames(engine::RoundToInt(seconds * 16), 1.0 / 16); }
    /// Everything in the log's error channel.
    std::string Errors();
    static engine::Preferences& Stored() { return engine::Preferences::Plain(); }
    /// The fields of the operation's latest request, without the three that all begin with.
    engine::HttpFields LastFields(std::string_view operation) const;

    support::TestServer server;
    engine::InProcessNetwork* network = nullptr;

private:
    void Prepare();

    support::TemporaryDirectory _saves;
};

} // namespace quendrix::gm_client
