#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/json/json.h"

namespace quendrix::gm_client {

/// The named values with which the server tunes the game; reached as `ZanGm::RemoteSettings()`.
///
/// A read gives the caller's default for a key that is absent or null, and logs an error when no settings have been
/// received. A number that does not parse (text, a flag, a list, 7.5 for a whole number) also reads as the caller's
/// default, since a zero could rule out play or give things away; a flag that does not read as true is false.
/// Numbers never depend on the player's language.
class ZanRemoteSettingsProvider : public engine::Tracked {
public:
    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    /// Only "true", in any letter case, is true; 1 is not.
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    /// The elements that convert to a `T` (bool, int, float or text); the default when none does.
    template <class T>
    std::vector<T> GetArray(std::string_view key, std::vector<T> defaultValue) const;

    /// There are settings to read, from the server or from the stored copy.
    bool IsRemoteSettingsReceived() const { return _isRemoteSettingsReceived; }
    /// Raised with that flag when settings arrive or are given up; a second time if the server answers late.
    engine::Event<bool>& RemoteSettingsReceived() { return _remoteSettingsReceived; }
    void SetRemoteSettingsReceived(bool isSuccess);

    /// The game may start. This follows each reception by one physics step, with or without a server.
    bool IsInitialized() const { return _isInitialized; }
    engine::Event<bool>& Initialized() { return _initialized; }
    void DoAfterInitialized(std::function<void()> action);

private:
    /// Null, with an error in the log, also for a value that is no list.
    virtual const engine::Json::Array* FindList(std::string_view key) const = 0;

    engine::Event<bool> _initialized;
    engine::Event<bool> _remoteSettingsReceived;
    bool _isInitialized = false;
    bool _isRemoteSettingsReceived = false;
};

} // namespace quendrix::gm_client
