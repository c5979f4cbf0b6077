/*
 * Fills the settings from the start-up reply or, failing that, from the copy stored by an earlier
 * run. Both ways end in SetRemoteSettingsReceived, and until then each read logs an error and
 * gives the caller's default. The typed getters share Find and convert the plain text of the value
 * it returns.
 */
#include "gm_client/settings/zan_gm_remote_settings.h"

#include "engine/storage/preferences.h"
#include "engine/values/number_text.h"
#include "foundation/json/json.h"
#include "gm_client/wire/zan_gm_helper.h"

namespace quendrix::gm_client {
namespace {

using engine::Json;

/// Null for a text that is not JSON.
Json ParseSettings(std::string_view text) {
    try {
        return foundation::Json::Deserialize(text);
    } catch (const engine::JsonError&) {
        return {};
    }
}

} // namespace

ZanGmRemoteSettings::ZanGmRemoteSettings() {
    ZanGm::Initialized().Subscribe(this, &ZanGmRemoteSettings::KivGmOnInitialized);
    ZanGm::StatusChanged().Subscribe(this, &ZanGmRemoteSettings::KivGmOnStatusChanged);
}

int ZanGmRemoteSettings::GetInt(std::string_view key, int defaultValue) const {
    const Json* value = Find(key);
    // Going through plain text makes 25 and "25" read alike.
    return value != nullptr ? engine::ParseInteger(value->ToPlainText()).value_or(defaultValue) : defaultValue;
}

float ZanGmRemoteSettings::GetFloat(std::string_view key, float defaultValue) const {
    const Json* value = Find(key);
    return value != nullptr ? engine::ParseFloat(value->ToPlainText()).value_or(defaultValue) : defaultValue;
}

bool ZanGmRemoteSettings::GetBool(std::string_view key, bool defaultValue) const {
    const Json* value = Find(key);
    // Unlike with numbers, the default serves only an absent value: with a default of true, a
    // received 1 still reads as false.
    return value != nullptr ? engine::ParseBool(value->ToPlainText()).value_or(false) : defaultValue;
}

std::string ZanGmRemoteSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    const Json* value = Find(key);
    return value != nullptr ? value->ToPlainText() : std::string(defaultValue);
}

const Json::Array* ZanGmRemoteSettings::FindList(std::string_view key) const {
    const Json* value = Find(key);
    // An absent key gives null without this message; the message is for a value of the wrong kind.
    if (value != nullptr && !value->IsArray()) {
        _log.Error("Incoming object is NOT list!!!!");
        return nullptr;
    }
    return value != nullptr ? &value->AsArray() : nullptr;
}

// The result points into _settings, so it holds only until the next assignment there. A late reply
// makes one, so callers should not keep the pointer.
const Json* ZanGmRemoteSettings::Find(std::string_view key) const {
    if (!IsRemoteSettingsReceived()) {
        _log.Error("KivRemoteSettings did NOT received!");
        return nullptr;
    }
    return FindValue(_settings, key);
}

void ZanGmRemoteSettings::KivGmOnInitialized(const Json& parameters, const ZanGmGameSettings& /*gameSettings*/) {
    // The reply is handled once, and a later status change must no longer bring the stored copy
    // over it.
    ZanGm::Initialized().Unsubscribe(this, &ZanGmRemoteSettings::KivGmOnInitialized);
    ZanGm::StatusChanged().Unsubscribe(this, &ZanGmRemoteSettings::KivGmOnStatusChanged);

    const Json* sealed = FindValue(parameters, kSettingsKey);
    const std::string text = sealed != nullptr ? ZanGm::Config().Open(sealed->ToPlainText()) : "";
    Json settings = ParseSettings(text);
    // Checked on a local value, so that an unreadable reply replaces neither the current settings
    // nor the stored copy.
    if (!settings.IsObject()) {
        InitializeInOfflineMode();
        return;
    }
    _settings = std::move(settings);
    // Stores the opened text, since InitializeInOfflineMode parses the copy without opening it.
    engine::Preferences::Plain().SetString(kSettingsKey, text);
    // Comes after the assignment, because listeners read the settings during this call.
    SetRemoteSettingsReceived(true);
}

void ZanGmRemoteSettings::KivGmOnStatusChanged(ZanGm::InitializationStatus status) {
    using Status = ZanGm::InitializationStatus;
    if (status == Status::WaitingToConnectInternet || status == Status::Failed) {
        // Only this subscription ends, so that waiting followed by failure falls back once. The
        // one to Initialized stays, and a late reply can still replace the stored copy.
        ZanGm::StatusChanged().Unsubscribe(this, &ZanGmRemoteSettings::KivGmOnStatusChanged);
        InitializeInOfflineMode();
    }
}

void ZanGmRemoteSettings::InitializeInOfflineMode() {
    const std::optional<std::string> stored = engine::Preferences::Plain().Find<std::string>(kSettingsKey);
    if (stored) {
        _settings = ParseSettings(*stored);
    }
    // Without a stored copy this passes false: reads then give defaults, but the game is still
    // announced as initialized.
    SetRemoteSettingsReceived(stored.has_value());
}

} // namespace quendrix::gm_client
