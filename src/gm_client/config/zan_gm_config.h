#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/values/date_time.h"
#include "gm_client/session/mediation_type.h"

namespace quendrix::gm_client {

/// Who the client is in this run, and what it remembers between runs. A stored text that is absent reads as empty.
class ZanGmConfig {
public:
    /// The advertising id that identifies nobody.
    static constexpr std::string_view kAnonymousAdvertisingId = "00000000-0000-0000-0000-000000000000";

    /// The first one of an installation records the launch day.
    ZanGmConfig(int gameId, std::string secretKey);

    int GameId() const { return _gameId; }
    /// The configured secret, and after the handshake the server's token.
    const std::string& SecretKey() const { return _secretKey; }
    /// The payload key, once the token has arrived.
    const std::optional<std::string>& SecurityKey() const { return _securityKey; }
    bool IsEncryptedMessagingActive() const { return _securityKey.has_value(); }
    static const std::string& ConstantSecretKey();
    /// Throws std::invalid_argument, and changes nothing, for a token that cannot form a key.
    void UpdateSecretKeyAndGenerateSecurityKey(std::string secretKey);
    /// Sealed when the payload key exists, else as it is; and the reverse, which throws as `Decrypt` does.
    std::string Seal(std::string_view text) const;
    std::string Open(std::string_view text) const;

    static int PlatformId();
    static constexpr int Environment() { return 3; }
    static constexpr gm_client::MediationType MediationType() { return gm_client::MediationType::Max; }
    /// A decimal number, so 1.10 is lower than 1.9. Zero for a version that is not one.
    static float ClientVersion();
    static std::string Locale();
    const std::string& DeviceId() const { return _deviceId; }
    const std::string& DeviceModel() const { return _deviceModel; }
    const std::string& DeviceOs() const { return _deviceOs; }
    const std::string& Language() const { return _language; }
    bool IsFirstSession() const { return _isFirstSession; }

    int ExperimentId() const { return _experimentId; }
    int ExperimentVariant() const { return _experimentVariant; }
    void SetExperiment(int id, int variant);

    /// Raised when a usable advertising id has been stored.
    static engine::Event<>& AdvertisingIdReceived();
    /// The lookup has answered, if only with the anonymous id.
    bool IsAdvertisingIdReceived() const { return _isAdvertisingIdReceived; }
    /// Asks the platform and stores its answer. Empty when it has none.
    std::string TryGetAdvertisingIdForAndroid();
    void GetAdvertisingId() { TryGetAdvertisingIdForAndroid(); }
    void OnAdvertisingIdReceived(const std::string& advertisingId);

    static std::string AdvertisingId();
    static bool IsAdvertisingIdUpdated();
    static void SetIsAdvertisingIdUpdated(bool isUpdated);

    /// Calendar days since the first launch, in UTC.
    static int UserAge();
    /// These two keep the day only.
    static engine::DateTime InitialLaunchTime();
    static engine::DateTime LastActiveAt();
    static void SetLastActiveAt(engine::DateTime time);

    static std::string ConversionData();
    static void SetConversionData(std::string_view json);
    static bool IsAttributionUpdated();
    static void SetIsAttributionUpdated(bool isUpdated);
    static std::string RefSource();
    static void SetRefSource(std::string_view source);
    /// "Organic" when there is none.
    static std::string GetNonEmptyRefSource();
    static std::string RefCampaign();
    static void SetRefCampaign(std::string_view campaign);
    static std::string RefAdGroup();
    static void SetRefAdGroup(std::string_view adGroup);
    static std::string RefCreative();
    static void SetRefCreative(std::string_view creative);

    static std::string PushToken();
    static bool IsPushTokenSent();
    static void SetIsPushTokenSent(bool isSent);
    static bool IsTestDevice();
    static void SetIsTestDevice(bool isTestDevice);
    /// Once stored, it wins over the device's own id.
    static std::string SavedDeviceId();

private:
    int _gameId;
    std::string _secretKey;
    std::optional<std::string> _securityKey;
    bool _isAdvertisingIdReceived = false;
    std::string _deviceId;
    std::string _deviceModel;
    std::string _deviceOs;
    std::string _language;
    bool _isFirstSession;
    int _experimentId = 0;
    int _experimentVariant = 0;
};

} // namespace quendrix::gm_client
