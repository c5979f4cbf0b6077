#pragma once

#include <string>

namespace quendrix::engine {
class Fields;
}

namespace quendrix::gm_client {

/// The configuration file: which server the client talks to, and as whom. Never log the secret or the prefix.
struct ClientSettings {
    static constexpr const char* kAssetName = "config/client";

    /// The asset's values, until start-up replaces them.
    static ClientSettings& Current();

    void Describe(engine::Fields& fields);

    /// Without a slash at its end.
    std::string baseUrl;
    int gameId = 0;
    /// For the stand-in server that the game starts, one made for that start.
    std::string secretKey;
    /// The first half of the payload key.
    std::string keyPrefix;
    /// The store id on Android.
    std::string packageId;
    /// What comes before the store id in the address of the game's page.
    std::string androidStorePage;
    std::string iosStorePage;
};

} // namespace quendrix::gm_client
