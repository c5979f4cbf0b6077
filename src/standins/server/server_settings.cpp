/*
 * Splits a settings file into the two objects of the handshake, laying its overrides over the
 * default game settings and keeping the rest as remote settings.
 */
#include "standins/server/server_settings.h"

#include <fmt/format.h>

namespace quendrix::standins {

ServerSettings ServerSettings::Parse(std::string_view text, std::string_view fileName) {
    constexpr std::string_view kOverrides = "gameSettings";
    try {
        ServerSettings settings{.remoteSettings = engine::Json::Parse(text)};
        if (const engine::Json* overrides = settings.remoteSettings.Find(kOverrides)) {
            for (const auto& [name, value] : overrides->AsObject()) {
                settings.gameSettings.Set(name, value);
            }
        }
        // Has to wait until the loop is done, because `overrides` points into this object.
        settings.remoteSettings.AsObject().Remove(kOverrides);
        return settings;
    } catch (const engine::JsonError& error) {
        throw std::runtime_error(fmt::format("{} is not a JSON object of settings: {}", fileName, error.what()));
    }
}

} // namespace quendrix::standins
