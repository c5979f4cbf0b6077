#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gm_client/session/impression_data.h"
#include "gm_client/session/outbox.h"

namespace quendrix::gm_client {

/// What the session reporter keeps between runs.
class SessionStore {
public:
    static constexpr std::string_view kNoImpressions = "{}";

    /// The play time in seconds and the impressions that are in no entry yet.
    static int Duration();
    static void SetDuration(int seconds);
    static std::string RawImpressionData();
    static void AddImpression(const ImpressionData& impression);
    /// Clears both.
    static void ClearImpressionData();

    /// An entry that is keyed by the player and this second.
    static gm_client::SentSessionData MakeEntry(int duration, std::string impressions);
    /// The outbox as it is stored.
    static std::string SentSessionData();
    /// Throws engine::JsonError when that text is damaged.
    static SentSessionDataContainer GetSentSessionDataContainer();
    static void SetSentSessionDataContainer(const SentSessionDataContainer& container);
    /// Once for an installation, moves what an earlier version stored into the outbox. Throws when it cannot be read.
    static void MigrateSessionData();

    /// The keys of accepted entries that the client has still to acknowledge, with commas between them.
    static std::string UpdatedSessionDataKeyString();
    static void AddUpdatedKeys(const std::vector<std::string>& keys);
    /// Drops what `UpdatedSessionDataKeyString` gave earlier, and keeps the keys added since.
    static void DropUpdatedKeys(std::string_view acknowledged);

    /// How many differences of the player data have been taken.
    static std::uint64_t RemotePlayerDataDiffCount();
    static void SetRemotePlayerDataDiffCount(std::uint64_t count);
};

} // namespace quendrix::gm_client
