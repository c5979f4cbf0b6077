/*
 * Sets up and restarts the client for the tests that derive from this fixture. Prepare registers
 * component types, opens the save file, connects the test server and initialises the player's
 * stats; Boot and Launch then create the client itself. Quit repeats the preparation in a fresh
 * application on the same save directory, so what was stored carries over.
 */
#include "gm_client/client_test.h"

#include "engine/storage/save_file.h"
#include "engine/values/strings.h"
#include "gm_client/component_types.h"
#include "gm_client/identity/player_data_link.h"

namespace quendrix::gm_client {

void ClientTest::Prepare() {
    AddComponentTypes(Types());
    // Opened before the stats are initialised further down.
    engine::SaveFile::Open(_saves.Path());
    network = &server.Connect();

    auto& table = engine::State<stats::StatTable>();
    table.Add(kCoins, 0, 1'000'000);
    table.Add(kName, "");
    stats::PlayerStats::Initialize(table, MakePlayerDataServer());
}

void ClientTest::Boot(std::string_view gameSettings) {
    Load(gameSettings.empty() ? "template: scenes/gm_client"
                              : fmt::format("components: {{ZanGmController: {{gameSettings: {}}}}}", gameSettings));
}

void ClientTest::Launch(std::string_view gameSettings) {
    Boot(gameSettings);
    // Six seconds is the limit even when the server is down or hangs. A failed ASSERT leaves just
    // this function, so the calling test carries on.
    ASSERT_TRUE(RunUntil([] { return ZanGm::RemoteSettings().IsInitialized(); }, 6));
}

void ClientTest::Quit() {
    Restart();
    Prepare();
}

std::string ClientTest::Errors() {
    return engine::Join(Logged(engine::LogChannel::Error), "\n");
}

engine::HttpFields ClientTest::LastFields(std::string_view operation) const {
    const std::vector<engine::HttpForm> forms = server.Requests(operation);
    // Skips the common fields by position, which presumes that a recorded form has at least three.
    return forms.empty() ? engine::HttpFields()
                         : engine::HttpFields(forms.back().Fields().begin() + 3, forms.back().Fields().end());
}

} // namespace quendrix::gm_client
