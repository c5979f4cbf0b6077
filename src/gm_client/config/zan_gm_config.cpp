/*
 * Keeps the identity of the running client in memory and the rest of its state in the plain
 * preferences. The constructor reads the device once, settles whether this is the first session
 * and asks the platform for the advertising id, while the static accessors go to the preferences
 * or the platform on each call and need no instance. Seal and Open hand text through unchanged
 * until UpdateSecretKeyAndGenerateSecurityKey has made a payload key, so what they return depends
 * on whether that call has come before.
 */
#include "gm_client/config/zan_gm_config.h"

#include "engine/core/state.h"
#include "engine/values/number_text.h"
#include "foundation/network/device_utility.h"
#include "gm_client/config/client_settings.h"
#include "gm_client/config/stored_flag.h"
#include "gm_client/wire/zan_gm_security.h"
#include "gm_client/zan_gm.h"
#include "services/platform.h"

namespace quendrix::gm_client {
namespace {

using engine::DateTime;
using foundation::DeviceUtility;

constexpr const char* kConversionDataKey = "gmConversionData";
constexpr const char* kRefSourceKey = "gmRefSource";
constexpr const char* kRefCampaignKey = "gmRefCampaign";
constexpr const char* kRefAdGroupKey = "gmRefAdGroup";
constexpr const char* kRefCreativeKey = "gmRefCreative";
constexpr const char* kInitialLaunchTimeKey = "gmInitialLaunchTime";
constexpr const char* kIsFirstSessionKey = "gmIsFirstTime";
constexpr const char* kLastActiveAtKey = "gmLastActiveAt";
constexpr const char* kIsAttributionUpdatedKey = "gmIsAttributionUpdated";
constexpr const char* kPushTokenKey = "gmPushToken";
constexpr const char* kIsPushTokenSentKey = "gmIsPushTokenSent";
// Shared with DeviceUtility, so the id that the constructor writes lands under the key which that
// class names.
constexpr const char* kDeviceIdKey = DeviceUtility::kServerIdKey;
constexpr const char* kAdvertisingIdUpdatedKey = "gmAdvertisingIdUpdated";
constexpr const char* kAdvertisingIdKey = "gmAdvertisingId";
constexpr const char* kTestDeviceKey = "testDevice";

// Held by engine::State and not by the config, because AdvertisingIdReceived is static and has no
// instance to take the event from.
struct ConfigEvents {
    engine::Event<> advertisingIdReceived;
};

engine::Preferences& Store() {
    return engine::Preferences::Plain();
}

// A text that does not parse as a date gives the present moment, so UserAge then comes to 0 days
// and not to a huge number.
DateTime StoredDay(std::string_view key) {
    return DateTime::Parse(Store().GetString(key)).value_or(DateTime::UtcNow());
}

// The format written here has to be one that DateTime::Parse reads back in StoredDay, or every
// stored day would turn into the present.
void StoreDay(std::string_view key, DateTime time) {
    Store().SetString(key, time.ToString(engine::DateFormat::LongDate));
}

} // namespace

// The check for a first session runs among the initializers, before the body writes the key that
// it looks for.
ZanGmConfig::ZanGmConfig(int gameId, std::string secretKey)
    : _gameId(gameId),
      _secretKey(std::move(secretKey)),
      _deviceId(DeviceUtility::DeviceUniqueId()),
      _deviceModel(DeviceUtility::GetDeviceModel()),
      _deviceOs(DeviceUtility::GetDeviceOs()),
      _language(engine::Culture::Device().EnglishLanguageName()),
      _isFirstSession(!Store().HasKey(kIsFirstSessionKey)) {
    Store().SetString(kDeviceIdKey, _deviceId);
    if (_isFirstSession) {
        // Only the presence of the key counts, as the constructor asks HasKey and never reads the
        // 0.
        Store().SetInt(kIsFirstSessionKey, 0);
        StoreDay(kInitialLaunchTimeKey, DateTime::UtcNow());
    }
    // This can raise AdvertisingIdReceived while the object is still being constructed, so only
    // listeners that subscribed earlier hear it.
    TryGetAdvertisingIdForAndroid();
}

const std::string& ZanGmConfig::ConstantSecretKey() {
    return ClientSettings::Current().keyPrefix;
}

void ZanGmConfig::UpdateSecretKeyAndGenerateSecurityKey(std::string secretKey) {
    // The key is made before any member changes, so a throw leaves both the old secret and the old
    // payload key in place. It also has to read the secret before the next line moves it away.
    _securityKey = ZanGmSecurity::MakeKey(ConstantSecretKey(), secretKey);
    _secretKey = std::move(secretKey);
}

std::string ZanGmConfig::Seal(std::string_view text) const {
    return _securityKey ? ZanGmSecurity::Encrypt(text, *_securityKey) : std::string(text);
}

std::string ZanGmConfig::Open(std::string_view text) const {
    return _securityKey ? ZanGmSecurity::Decrypt(text, *_securityKey) : std::string(text);
}

int ZanGmConfig::PlatformId() {
    switch (services::Platform::Current().kind) {
        case services::PlatformKind::IOS: return 1;
        case services::PlatformKind::Android: return 2;
        // On any other platform the number is the one that ZanGm::SimulatePlatform gives.
        default: return ZanGm::SimulatePlatform();
    }
}

float ZanGmConfig::ClientVersion() {
    return engine::ParseFloat(services::Platform::Current().applicationVersion).value_or(0);
}

std::string ZanGmConfig::Locale() {
    return engine::Culture::Device().Name();
}

void ZanGmConfig::SetExperiment(int id, int variant) {
    _experimentId = id;
    _experimentVariant = variant;
}

engine::Event<>& ZanGmConfig::AdvertisingIdReceived() {
    return engine::State<ConfigEvents>().advertisingIdReceived;
}

// No answer from the platform leaves the received flag and the stored id as they were, while an
// anonymous answer sets the flag and deletes the stored id.
std::string ZanGmConfig::TryGetAdvertisingIdForAndroid() {
    const std::optional<std::string> id = services::Platform::Current().advertisingId;
    if (id) {
        OnAdvertisingIdReceived(*id);
    }
    return id.value_or("");
}

void ZanGmConfig::OnAdvertisingIdReceived(const std::string& advertisingId) {
    // Set before the comparison, since the anonymous id is an answer too.
    _isAdvertisingIdReceived = true;
    if (advertisingId == kAnonymousAdvertisingId) {
        Store().DeleteKey(kAdvertisingIdKey);
        // Leaves before the event, so listeners are not told of an id that was not stored.
        return;
    }
    // Stored before the event is raised, so that a listener which calls AdvertisingId reads the
    // new value.
    Store().SetString(kAdvertisingIdKey, advertisingId);
    AdvertisingIdReceived().Raise();
}

// The stored launch day has no time of day, so the difference counts from its midnight. A launch
// at 23:00 on the 1st and a call at 01:00 on the 2nd are 25 hours apart by this count, which gives
// 1.
int ZanGmConfig::UserAge() {
    return (DateTime::UtcNow() - InitialLaunchTime()).Days();
}

DateTime ZanGmConfig::InitialLaunchTime() {
    return StoredDay(kInitialLaunchTimeKey);
}

DateTime ZanGmConfig::LastActiveAt() {
    return StoredDay(kLastActiveAtKey);
}

void ZanGmConfig::SetLastActiveAt(DateTime time) {
    StoreDay(kLastActiveAtKey, time);
}

std::string ZanGmConfig::GetNonEmptyRefSource() {
    return RefSource().empty() ? "Organic" : RefSource();
}

std::string ZanGmConfig::AdvertisingId() {
    return Store().GetString(kAdvertisingIdKey);
}

// False until it is first set, because StoredFlag takes an absent key as off.
bool ZanGmConfig::IsAdvertisingIdUpdated() {
    return StoredFlag(kAdvertisingIdUpdatedKey);
}

void ZanGmConfig::SetIsAdvertisingIdUpdated(bool isUpdated) {
    StoreFlag(kAdvertisingIdUpdatedKey, isUpdated);
}

std::string ZanGmConfig::ConversionData() {
    return Store().GetString(kConversionDataKey);
}

void ZanGmConfig::SetConversionData(std::string_view json) {
    Store().SetString(kConversionDataKey, json);
}

bool ZanGmConfig::IsAttributionUpdated() {
    return StoredFlag(kIsAttributionUpdatedKey);
}

void ZanGmConfig::SetIsAttributionUpdated(bool isUpdated) {
    StoreFlag(kIsAttributionUpdatedKey, isUpdated);
}

std::string ZanGmConfig::RefSource() {
    return Store().GetString(kRefSourceKey);
}

void ZanGmConfig::SetRefSource(std::string_view source) {
    Store().SetString(kRefSourceKey, source);
}

std::string ZanGmConfig::RefCampaign() {
    return Store().GetString(kRefCampaignKey);
}

void ZanGmConfig::SetRefCampaign(std::string_view campaign) {
    Store().SetString(kRefCampaignKey, campaign);
}

std::string ZanGmConfig::RefAdGroup() {
    return Store().GetString(kRefAdGroupKey);
}

void ZanGmConfig::SetRefAdGroup(std::string_view adGroup) {
    Store().SetString(kRefAdGroupKey, adGroup);
}

std::string ZanGmConfig::RefCreative() {
    return Store().GetString(kRefCreativeKey);
}

void ZanGmConfig::SetRefCreative(std::string_view creative) {
    Store().SetString(kRefCreativeKey, creative);
}

std::string ZanGmConfig::PushToken() {
    return Store().GetString(kPushTokenKey);
}

bool ZanGmConfig::IsPushTokenSent() {
    return StoredFlag(kIsPushTokenSentKey);
}

void ZanGmConfig::SetIsPushTokenSent(bool isSent) {
    StoreFlag(kIsPushTokenSentKey, isSent);
}

bool ZanGmConfig::IsTestDevice() {
    return StoredFlag(kTestDeviceKey);
}

void ZanGmConfig::SetIsTestDevice(bool isTestDevice) {
    StoreFlag(kTestDeviceKey, isTestDevice);
}

std::string ZanGmConfig::SavedDeviceId() {
    return Store().GetString(kDeviceIdKey);
}

} // namespace quendrix::gm_client
