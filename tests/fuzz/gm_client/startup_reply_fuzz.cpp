/*
 * Starts the client against a server whose start-up reply is shaped by the fuzzer. The input
 * either is the whole reply or fills one place in a sound one, encrypted where the client expects
 * that. The boot template is instantiated on an in-process network, a few frames are run on a
 * virtual clock, and the client's state is checked. Configuration, component types and network
 * have to be in place before the template is instantiated.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/net/in_process_network.h"
#include "engine/scene/component_types.h"
#include "engine/scene/template.h"
#include "engine/values/strings.h"
#include "gm_client/component_types.h"
#include "gm_client/settings/remote_settings.h"
#include "gm_client/wire/zan_gm_security.h"
#include "gm_client/zan_gm_controller.h"

namespace {

using namespace quendrix;
using engine::Json;
using gm_client::ZanGm;

// Value is inserted as raw JSON, Text as a JSON string holding the value, and Sealed as a JSON
// string of the encrypted value.
enum class Form { Value, Text, Sealed };

/// A place in a sound reply: the input stands for each "@" of the pattern, which becomes the member in that form.
struct Place {
    const char* member;
    Form form = Form::Value;
    const char* pattern = "@";
};

// The first input byte is an index into this table. New places belong at the end, or inputs saved
// earlier would point at other members.
constexpr Place kPlaces[] = {
    {"ServerReturnCode"},
    {"playerId"},
    {"token"},
    {"isMaintenance"},
    {"isTestDevice"},
    {"serverTime"},
    {"qualitySetting"},
    {"experimentId", Form::Value, R"(@,"experimentVariant":@)"},
    {"gameSettings", Form::Text},
    {"gameSettings", Form::Text, R"({"minClientVersion":@,"appStoreId":@,"legacyMarketingEnabled":@})"},
    {"settings"},
    {"settings", Form::Sealed},
    {"settings", Form::Sealed, R"({"i":@,"f":@,"s":@})"},
    {"playerProperties", Form::Sealed, R"({"available":@,"current":[]})"},
    {"playerProperties", Form::Sealed, R"({"available":[],"current":[{"playerPropertyId":@,"playerPropertyKey":@}]})"},
    {"remotePlayerData", Form::Sealed},
    {"remotePlayerData", Form::Sealed, R"({"data":@,"remotePlayerDataDiffCount":@})"},
    {"remotePlayerData", Form::Sealed, R"({"data":"{}","remotePlayerDataDiffCount":1,"gmPlayerDataIsDirty":@})"},
};

/// Chance would hardly ever get past the first check or the cipher, so the first byte may choose a place for the rest.
std::string MakeReply(const std::string& input) {
    // Bytes from 18 up name no place, and the input then is the reply itself. The cast matters
    // where char is signed: bytes above 127 would turn negative.
    if (input.empty() || static_cast<unsigned char>(input.front()) >= std::size(kPlaces)) {
        return input;
    }
    const Place& place = kPlaces[static_cast<unsigned char>(input.front())];
    // Each "@" gets the same text. Byte 7 followed by "1" selects the experiment and gives
    // "experimentId":1,"experimentVariant":1.
    std::string value = engine::ReplaceAll(place.pattern, "@", input.substr(1));
    if (place.form == Form::Sealed) {
        // The key is the configured prefix plus the first eight characters of the token in the
        // reply below, 16 in all. Change one of the three and sealed values no longer open.
        value = gm_client::ZanGmSecurity::Encrypt(value, "prefix--tokentok");
    }
    // Of two members with one name the later counts.
    return fmt::format(R"({{"ServerReturnCode":0,"playerId":1,"token":"tokentoken","gameSettings":{},"{}":{}}})",
                       Json(R"({"remotePlayerDataEnabled":true,"liveTuneEnabled":true})").ToString(), place.member,
                       place.form == Form::Value ? value : Json(value).ToString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto clock = std::make_shared<engine::VirtualClock>();
    engine::Application application(clock, 0);
    // Failures inside callbacks are reported through this event; aborting turns them into a crash
    // that the fuzzer can see.
    engine::Log::CallbackFailed().Subscribe(&std::abort);
    engine::Assets::AddText("config/client.yaml",
                            "{gameId: 1, secretKey: s, keyPrefix: prefix--, packageId: p, "
                            "androidStorePage: a, iosStorePage: i}");
    engine::Assets::AddText("boot.yaml", "components: {ZanGmController: {}}");
    gm_client::AddComponentTypes(engine::State<engine::ComponentTypes>());
    const std::string reply = MakeReply({reinterpret_cast<const char*>(data), size});
    // Every request gets this reply with status 200, whatever its address, so later requests of
    // the client are exercised as well. The reply is captured by reference and must outlive the
    // network's use of it.
    engine::Network::Use<engine::InProcessNetwork>([&](const engine::HttpRequest&) {
        return engine::HttpResponse{200, reply};
    });

    engine::Template("boot").Instantiate();
    // The names match the members of the sealed settings pattern above, so that a remote value of
    // an arbitrary type meets an int, a float and a string.
    const gm_client::RemoteInt count("i", 1);
    const gm_client::RemoteFloat share("f", 1);
    const gm_client::RemoteString text("s", "");
    // Eight steps of 0.05 s make 0.4 s of virtual time, within which the remote settings must be
    // ready.
    for (int frame = 0; frame < 8; ++frame) {
        clock->Advance(0.05);
        application.RunFrame();
    }

    // Whatever the server says, the game gets to start, and the reply is applied whole or not at all.
    const bool isApplied = ZanGm::Status() == ZanGm::InitializationStatus::Initialized;
    if (!ZanGm::RemoteSettings().IsInitialized() || isApplied != ZanGm::IsInitialized()) {
        std::abort();
    }
    // Called for its own sake: it has to work whether or not a server time was accepted.
    ZanGm::ServerTimeNow();
    return 0;
}
