#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/net/in_process_network.h"
#include "engine/scene/component_types.h"
#include "engine/scene/template.h"
#include "gm_client/component_types.h"
#include "gm_client/settings/remote_settings.h"
#include "gm_client/wire/zan_gm_security.h"
#include "gm_client/zan_gm_controller.h"

namespace {

using namespace quendrix;
using engine::Json;
using gm_client::ZanGm;

/// An input that is a JSON object is laid over a sound reply, as text and sealed where the server would do that.
/// Any other is the reply as it stands.
std::string MakeReply(const std::string& input) {
    const std::optional<Json> changes = Json::TryParse(input);
    if (!changes || !changes->IsObject()) {
        return input;
    }
    Json reply = Json::Object{{"ServerReturnCode", 0},
                              {"playerId", 1},
                              {"token", "tokentoken"},
                              {"gameSettings", R"({"remotePlayerDataEnabled":true,"liveTuneEnabled":true})"}};
    for (const auto& [name, value] : changes->AsObject()) {
        const bool isSealed = name == "settings" || name == "playerProperties" || name == "remotePlayerData";
        if (isSealed && !value.IsNull()) {
            reply.Set(name, gm_client::ZanGmSecurity::Encrypt(value.ToPlainText(), "prefix--tokentok"));
        } else {
            reply.Set(name, value.IsObject() ? Json(value.ToString()) : value);
        }
    }
    return reply.ToString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto clock = std::make_shared<engine::VirtualClock>();
    engine::Application application(clock, 0);
    engine::Log::CallbackFailed().Subscribe(&std::abort);
    engine::Assets::AddText("config/client.yaml",
                            "{gameId: 1, secretKey: s, keyPrefix: prefix--, packageId: p, "
                            "androidStorePage: a, iosStorePage: i}");
    engine::Assets::AddText("boot.yaml", "components: {ZanGmController: {}}");
    gm_client::AddComponentTypes(engine::State<engine::ComponentTypes>());
    const std::string reply = MakeReply({reinterpret_cast<const char*>(data), size});
    engine::Network::Use<engine::InProcessNetwork>([&](const engine::HttpRequest&) {
        return engine::HttpResponse{200, reply};
    });

    engine::Template("boot").Instantiate();
    const gm_client::RemoteInt count("i", 1);
    const gm_client::RemoteFloat share("f", 1);
    const gm_client::RemoteString text("s", "");
    for (int frame = 0; frame < 8; ++frame) {
        clock->Advance(0.05);
        application.RunFrame();
    }

    // Whatever the server says, the game gets to start, and the reply is applied whole or not at all.
    const bool isApplied = ZanGm::Status() == ZanGm::InitializationStatus::Initialized;
    if (!ZanGm::RemoteSettings().IsInitialized() || isApplied != ZanGm::IsInitialized()) {
        std::abort();
    }
    ZanGm::ServerTimeNow();
    return 0;
}
