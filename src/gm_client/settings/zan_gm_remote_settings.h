#pragma once

#include "foundation/zan_log.h"
#include "gm_client/settings/remote_settings.h"
#include "gm_client/zan_gm.h"

namespace quendrix::gm_client {

/// Takes the settings from the start-up reply and stores a copy, on which it falls back when the handshake does not
/// get through.
class ZanGmRemoteSettings final : public ZanRemoteSettingsProvider {
public:
    /// Names the settings in the reply, and their copy in the preferences.
    static constexpr const char* kSettingsKey = "settings";

    ZanGmRemoteSettings();

    bool HasKey(std::string_view key) const override { return Find(key) != nullptr; }
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

private:
    const engine::Json::Array* FindList(std::string_view key) const override;
    const engine::Json* Find(std::string_view key) const;

    void KivGmOnInitialized(const engine::Json& parameters, const ZanGmGameSettings& gameSettings);
    void KivGmOnStatusChanged(ZanGm::InitializationStatus status);
    void InitializeInOfflineMode();

    foundation::ZanLog _log{"ZanRemoteSettingsProvider", foundation::DebugLevels::Info};
    engine::Json _settings;
};

} // namespace quendrix::gm_client
