/*
 * Runs the start-up handshake and repeats it after a failed exchange or an unreadable reply. Both
 * public entries wait in StartOnceConnected for a connection; one then asks the server in
 * InitializeRoutine, the other already has its parameters. They meet in InitializeUsingParameters,
 * which reads the reply, applies it and raises the events. Failures go to OnInitializationFailed,
 * which schedules the next attempt. A player id other than 0 marks success and turns later starts
 * into no-ops.
 */
#include "engine/core/time.h"
#include "engine/values/number_text.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "foundation/time/time_utility.h"
#include "gm_client/client_state.h"
#include "gm_client/reporting/zan_gm_reporting.h"
#include "gm_client/session/session_store.h"
#include "gm_client/wire/startup_reply.h"
#include "gm_client/wire/zan_gm_helper.h"
#include "services/platform.h"

namespace quendrix::gm_client {
namespace {

using foundation::CoroutineController;
using foundation::InternetConnectionController;
using InitializationStatus = ZanGm::InitializationStatus;

constexpr float kAdvertisingIdWaitSeconds = 5;
// The first attempt gives up sooner; once any attempt has failed, the longer time-out applies.
constexpr float kFirstTimeoutSeconds = 5;
constexpr float kRetryTimeoutSeconds = 10;

ClientState& Client() {
    return ClientState::Current();
}

// Stores the status before raising the event, so a listener that asks ZanGm::Status() gets the new
// one. Setting the same status again is silent.
void SetStatus(InitializationStatus status) {
    if (std::exchange(Client().status, status) != status) {
        ZanGm::StatusChanged().RaiseGuarded(status);
    }
}

void StartOnceConnected(std::function<void()> start) {
    // Config() throws if none was set. Initialize stores one itself, but
    // InitializeWithPackageInitializationData relies on an earlier SetConfig.
    if (ZanGm::Config().GameId() == 0) {
        Client().log.Error("Please change default gameId to a valid value!");
        // Ends without a retry, since waiting would not change the game id.
        return;
    }
    if (!InternetConnectionController::HasConnection()) {
        SetStatus(InitializationStatus::WaitingToConnectInternet);
    }
    InternetConnectionController::DoAfterConnectionAvailable([start = std::move(start)] {
        // Asked again because the wait can be long, and another start may have succeeded
        // meanwhile.
        if (!ZanGm::IsInitialized()) {
            SetStatus(InitializationStatus::Initializing);
            start();
        }
    });
}

// Schedules the retry first and then announces the failure, so listeners of Failed run with the
// next attempt already set.
void OnInitializationFailed() {
    Client().failedOnce = true;
    CoroutineController::DoAfterGivenTime(ZanGm::RetryIntervalInSeconds, [] {
        if (ZanGm::InitializeAutomatically()) {
            // Config() gives a reference and Initialize takes a value, so the present config is
            // copied and stored back. The parameters below go the same way.
            ZanGm::Initialize(ZanGm::Config());
        } else {
            ZanGm::InitializeWithPackageInitializationData(Client().parameters);
        }
    });
    SetStatus(InitializationStatus::Failed);
}

// Optional parts that the reply lacks leave the present values alone.
void Apply(const StartupReply& reply) {
    ClientState& client = Client();
    // From this line on IsInitialized is true, although the rest is not applied yet. The
    // server-time event raised further down therefore reaches its listeners before the remote
    // player data is stored.
    client.playerId = reply.playerId;
    client.isMaintenance = reply.isMaintenance.value_or(client.isMaintenance);
    if (reply.experiment) {
        ZanGm::Config().SetExperiment(reply.experiment->id, reply.experiment->variant);
    }
    if (reply.token) {
        ZanGm::Config().UpdateSecretKeyAndGenerateSecurityKey(*reply.token);
    }
    if (reply.isTestDevice) {
        ZanGmConfig::SetIsTestDevice(*reply.isTestDevice);
    }
    if (reply.playerProperties) {
        ZanGm::PlayerProperties().CopyFrom(reply.playerProperties->available, reply.playerProperties->current);
    }
    client.gameSettings.CopyFrom(reply.gameSettings);
    if (reply.serverTime) {
        // The time goes before the status, because ServerTimeNow relies on the stored difference
        // as soon as the status is Initialized.
        ZanGm::SetServerTime(foundation::DateTimeExtensions::FromUnixTimestamp(*reply.serverTime));
        ZanGm::SetFetchServerTimeStatus(ZanGm::ServerTimeStatus::Initialized);
    }
    // Tests the merged settings, as the reply itself may have switched remote player data on or
    // off. When it is off, a copy in the reply is ignored.
    if (!client.gameSettings.remotePlayerDataEnabled) {
        SessionStore::SetRemotePlayerDataDiffCount(0);
    } else if (reply.remotePlayerData) {
        // Stored before the session reporting is told, so that it finds the new copy if it asks
        // for it.
        client.remotePlayerData = reply.remotePlayerData->data;
        ZanGm::Reporting().SessionReporting().OnServerCopyReceived(*reply.remotePlayerData);
    }
}

void InitializeUsingParameters(bool advertisingIdWillBeUpdated) {
    StartupReply reply;
    try {
        // Reads the whole reply before Apply changes anything, so a reply that cannot be read
        // leaves no half-applied state.
        reply = StartupReply::Read(Client().parameters, ZanGmConfig::ConstantSecretKey());
    } catch (const std::runtime_error& error) {
        Client().log.Error(error.what());
        OnInitializationFailed();
        return;
    }
    Apply(reply);
    if (advertisingIdWillBeUpdated) {
        ZanGmConfig::SetIsAdvertisingIdUpdated(true);
    }
    // Raised before the status changes, so these listeners still see the earlier status, and
    // whoever sees Initialized knows that they have been called.
    ZanGm::Initialized().RaiseGuarded(Client().parameters, ZanGm::GameSettings());
    SetStatus(InitializationStatus::Initialized);
}

/// The time-out runs in game time.
engine::Wait WaitUntilWithTimeout(std::function<bool()> predicate, float timeout) {
    // The end is fixed when the wait is made: at time 12 with a time-out of 5 it is 17. The wait
    // does not tell which condition ended it, so a caller that cares must ask again.
    return engine::WaitUntil([predicate = std::move(predicate), end = engine::Time::Now() + timeout] {
        return engine::Time::Now() >= end || predicate();
    });
}

engine::HttpForm StartupForm(const ZanGmConfig& config) {
    engine::HttpForm form = ZanGm::CreateRequest();
    form.AddField("platform", std::to_string(ZanGmConfig::PlatformId()));
    form.AddField("environment", std::to_string(ZanGmConfig::Environment()));
    form.AddField("deviceId", config.DeviceId());
    form.AddField("userAge", std::to_string(ZanGmConfig::UserAge()));
    form.AddField("lang", config.Language());
    form.AddField("deviceModel", config.DeviceModel());
    form.AddField("deviceOs", config.DeviceOs());
    form.AddField("clientVersion", engine::FormatGeneral(ZanGmConfig::ClientVersion()));
    form.AddField("locale", ZanGmConfig::Locale());
    // The field is left out when there is no id. Its presence later shows whether this request
    // carried one.
    if (std::string id = ZanGmConfig::AdvertisingId(); !id.empty()) {
        form.AddField("advertiserId", std::move(id));
    }
    return form;
}

engine::Routine InitializeRoutine() {
    // Another start may have finished before this routine got to run.
    if (ZanGm::IsInitialized()) {
        co_return;
    }
    // Only iOS waits for the advertising id, and goes on without it when the time is up.
    if (services::Platform::Current().kind == services::PlatformKind::IOS) {
        co_await WaitUntilWithTimeout([] { return ZanGm::Config().IsAdvertisingIdReceived(); },
                                      kAdvertisingIdWaitSeconds);
    }
    if (Client().failedOnce) {
        SetStatus(InitializationStatus::RetryingToSolveConnectionProblems);
    }
    // Built after the wait, so that an id which has just come in is included.
    const engine::HttpForm form = StartupForm(ZanGm::Config());
    const float timeout = Client().failedOnce ? kRetryTimeoutSeconds : kFirstTimeoutSeconds;
    engine::HttpResponse response;
    co_await ZanGmHelper::Exchange("/initialize", form, timeout, response);

    ServerResult result = ZanGmHelper::ResultIfOk(response);
    if (result) {
        Client().parameters = std::move(result.members);
        // Asks the form that was sent, not the config: an id that arrived during the exchange has
        // not reached the server and must not be marked as updated.
        InitializeUsingParameters(form.Find("advertiserId").has_value());
    } else {
        OnInitializationFailed();
    }
}

} // namespace

// After a success the call does nothing, and the new config is dropped too. Otherwise the config
// is stored at once, even if the start has to wait for a connection.
void ZanGm::Initialize(ZanGmConfig config) {
    if (!IsInitialized()) {
        SetConfig(std::move(config));
        StartOnceConnected([] { CoroutineController::StartCoroutine(InitializeRoutine(), "gmInitialize"); });
    }
}

void ZanGm::InitializeWithPackageInitializationData(engine::Json parameters) {
    if (!IsInitialized()) {
        Client().parameters = std::move(parameters);
        // There is no form of its own to ask here, so having an advertising id at this moment
        // decides.
        StartOnceConnected([] { InitializeUsingParameters(!ZanGmConfig::AdvertisingId().empty()); });
    }
}

bool ZanGm::InitializeAutomatically() {
    return Client().initializeAutomatically;
}

void ZanGm::SetInitializeAutomatically(bool isAutomatic) {
    Client().initializeAutomatically = isAutomatic;
}

InitializationStatus ZanGm::Status() {
    return Client().status;
}

engine::Event<InitializationStatus>& ZanGm::StatusChanged() {
    return Client().statusChanged;
}

} // namespace quendrix::gm_client
