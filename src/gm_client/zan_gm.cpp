/*
 * Serves the client's shared state through static functions, nearly all of which read or write the
 * one object behind ClientState::Current(). Construct has to run before the service getters, and
 * SetConfig before anything that builds a request, or Existing throws. Requests grow in layers:
 * CreateRequest adds the common fields, CreatePlayerRequest adds the player id, and each sender
 * adds its own. The player id doubles as the sign that the handshake is over, so whatever sets or
 * clears it also opens or closes IsInitialized.
 */
#include "gm_client/zan_gm.h"

#include "engine/values/encoding.h"
#include "foundation/run_once.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/client_state.h"
#include "gm_client/config/client_settings.h"
#include "gm_client/identity/player_properties.h"
#include "gm_client/progress/zan_gm_player_progress.h"
#include "gm_client/reporting/zan_gm_reporting.h"
#include "gm_client/settings/zan_gm_remote_settings.h"
#include "gm_client/tuning/live_tune.h"
#include "gm_client/wire/zan_gm_helper.h"
#include "services/platform.h"
#include "services/url_opener.h"

namespace quendrix::gm_client {
namespace {

constexpr const char* kClientApiVersion = "1.3";

ClientState& Client() {
    return ClientState::Current();
}

// Works on whatever tests false when empty and can be dereferenced, here both the shared pointers
// and the optional config. A call made too early so ends in a std::logic_error rather than in
// undefined behaviour.
template <class Holder>
auto& Existing(Holder& holder) {
    if (!holder) {
        throw std::logic_error("ZanGm is used before its boot component has set it up");
    }
    return *holder;
}

} // namespace

void ZanGm::Construct(ZanGmGameSettings gameSettings) {
    ClientState& client = Client();
    // IsInitialized is just "the id is not 0", so this also closes that gate if the client is
    // constructed a second time.
    client.playerId = 0;
    client.parameters = {};
    client.status = InitializationStatus::NotStarted;
    foundation::CoroutineController::Reset();
    client.gameSettings = std::move(gameSettings);
    client.playerProperties = std::make_shared<ZanGmPlayerProperties>();
    client.reporting = std::make_shared<ZanGmReporting>();
    client.liveTune = std::make_shared<ZanGmLiveTune>();
    // Reads the flag from the stored settings, because the argument was moved from above.
    client.playerProgress = std::make_shared<ZanGmPlayerProgress>(client.gameSettings.PersistentProgressEnabled);
}

ZanGmReporting& ZanGm::Reporting() {
    return Existing(Client().reporting);
}

ZanGmLiveTune& ZanGm::LiveTune() {
    return Existing(Client().liveTune);
}

ZanGmPlayerProgress& ZanGm::PlayerProgress() {
    return Existing(Client().playerProgress);
}

ZanGmPlayerProperties& ZanGm::PlayerProperties() {
    return Existing(Client().playerProperties);
}

// Comes from the engine's state and not from the client state, so unlike the four getters above it
// does not depend on Construct.
ZanRemoteSettingsProvider& ZanGm::RemoteSettings() {
    return engine::State<ZanGmRemoteSettings>();
}

bool ZanGm::HasConfig() {
    return Client().config.has_value();
}

ZanGmConfig& ZanGm::Config() {
    return Existing(Client().config);
}

void ZanGm::SetConfig(ZanGmConfig config) {
    Client().config = std::move(config);
}

engine::Event<const engine::Json&, const ZanGmGameSettings&>& ZanGm::Initialized() {
    return Client().initialized;
}

void ZanGm::DoAfterInitialized(std::function<void()> action) {
    foundation::RunOnceWhenReady(IsInitialized(), Initialized(), std::move(action));
}

void ZanGm::DoAfterInitializedWithParameters(StartupAction action) {
    // Looks the parameters up when the action runs. Captured at the time of the call, they could
    // still be the empty ones from before the reply.
    DoAfterInitialized([action = std::move(action)] { action(Client().parameters, GameSettings()); });
}

std::int64_t ZanGm::PlayerId() {
    return Client().playerId;
}

const ZanGmGameSettings& ZanGm::GameSettings() {
    return Client().gameSettings;
}

bool ZanGm::IsMaintenance() {
    return Client().isMaintenance;
}

const std::string& ZanGm::RemotePlayerData() {
    return Client().remotePlayerData;
}

void ZanGm::SetRemotePlayerData(std::string json) {
    Client().remotePlayerData = std::move(json);
}

bool ZanGm::IsRemotePlayerDataEmpty() {
    // The text is empty until a copy is stored, and "{}" after a successful delete. This compares
    // text, so an empty object written with a space, "{ }", counts as data.
    return RemotePlayerData().empty() || RemotePlayerData() == EmptyRemotePlayerData;
}

const std::string& ZanGm::ZanGmBaseUrl() {
    return ClientSettings::Current().baseUrl;
}

int ZanGm::SimulatePlatform() {
    return Client().simulatePlatform;
}

void ZanGm::SetSimulatePlatform(int platformId) {
    Client().simulatePlatform = platformId;
}

engine::HttpForm ZanGm::CreateRequest() {
    engine::HttpForm form;
    form.AddField("clientApiVersion", kClientApiVersion);
    form.AddField("secretKey", Config().SecretKey());
    form.AddField("gameId", std::to_string(Config().GameId()));
    return form;
}

engine::HttpForm ZanGm::CreatePlayerRequest() {
    engine::HttpForm form = CreateRequest();
    // The id is 0 until a reply has been applied, and the field would then read "0".
    form.AddField("playerId", std::to_string(PlayerId()));
    return form;
}

void ZanGm::SendPlayerProperty(int id, std::string_view value) {
    // A property sent too early is dropped, not queued. A caller that must not lose it can wrap
    // the call in DoAfterInitialized.
    if (!IsInitialized()) {
        return;
    }
    const engine::Json property = engine::Json::Object{{"propertyId", id}, {"propertyValue", value}};
    engine::HttpForm form = CreatePlayerRequest();
    form.AddField("property", Config().Seal(property.ToIndentedString()));
    // The callback captures nothing, so it does not matter whether the caller still exists when
    // the answer comes. A failed request raises no event.
    ZanGmHelper::Post("/setPlayerProperty", form, kNoTimeout, [](const engine::HttpResponse& response) {
        if (response.Succeeded()) {
            SentPlayerPropertyToServer().Raise();
        }
    });
}

engine::Event<>& ZanGm::SentPlayerPropertyToServer() {
    return Client().sentPlayerPropertyToServer;
}

engine::Routine ZanGm::SendDeletePlayerDataRequest() {
    // With remote player data off the routine ends at once, without a request.
    if (!GameSettings().remotePlayerDataEnabled) {
        co_return;
    }
    // Lives in the coroutine's frame, so the reference handed to Exchange stays valid while the
    // routine is suspended.
    engine::HttpResponse response;
    co_await ZanGmHelper::Exchange("/deleteRemotePlayerData", CreatePlayerRequest(), kNoTimeout, response);
    if (response.Succeeded()) {
        // The local copy is emptied only once the server has confirmed. After a failure it still
        // shows what the server was last known to hold.
        SetRemotePlayerData(EmptyRemotePlayerData);
    }
}

void ZanGm::SendDeviceProperties(std::string_view /*deviceName*/, std::string_view /*deviceID*/) {
    throw std::logic_error("Do not use this function, waiting for end-point url and implementation is not ready yet!");
}

std::string ZanGm::StorePageUrl() {
    const ClientSettings& settings = ClientSettings::Current();
    // Whatever is not Android gets the iOS page. Without an id the address ends after the
    // configured page.
    const bool isAndroid = services::Platform::Current().kind == services::PlatformKind::Android;
    // The id may come from the server, and must not be able to change the rest of the address.
    return (isAndroid ? settings.androidStorePage : settings.iosStorePage) +
           engine::PercentEncode(GameSettings().appStoreId.value_or(""));
}

void ZanGm::OpenStorePage() {
    engine::Service<services::UrlOpener>().Open(StorePageUrl());
}

} // namespace quendrix::gm_client
