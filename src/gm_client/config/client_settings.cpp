#include "gm_client/config/client_settings.h"

#include "engine/assets/assets.h"
#include "gm_client/wire/zan_gm_security.h"

namespace quendrix::gm_client {

ClientSettings& ClientSettings::Current() {
    auto& current = engine::State<std::optional<ClientSettings>>();
    if (!current) {
        current = *engine::Assets::Load<ClientSettings>(kAssetName);
    }
    return *current;
}

void ClientSettings::Describe(engine::Fields& fields) {
    fields.Optional("baseUrl", baseUrl);
    fields.Required("gameId", gameId);
    fields.Required("secretKey", secretKey);
    fields.Required("keyPrefix", keyPrefix);
    fields.Required("packageId", packageId);
    fields.Required("androidStorePage", androidStorePage);
    fields.Required("iosStorePage", iosStorePage);
    if (!ZanGmSecurity::IsKeyHalf(keyPrefix)) {
        fields.Fail("keyPrefix must be eight ASCII characters");
    }
}

} // namespace quendrix::gm_client
