#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/serializer.h"
#include "engine/values/ordered_map.h"
#include "gm_client/session/mediation_type.h"

namespace quendrix::gm_client {

class JSONExtensions {
public:
    /// Removes blanks and line ends, except inside strings.
    static std::string CompressString(std::string_view value);
};

/// One entry of the outbox: a stretch of play.
struct SentSessionData {
    void SetRemotePlayerDataDiff(std::string_view delta) {
        RemotePlayerDataDiff = JSONExtensions::CompressString(delta);
    }
    bool HasRemotePlayerDataDiff() const { return RemotePlayerDataDiff && !RemotePlayerDataDiff->empty(); }
    void ClearRemoteData();
    void DescribeJson(engine::JsonMembers& members);

    /// "<player id>_<Unix seconds>", so two entries of one second share it.
    std::string Key;
    /// In seconds.
    int Duration = 0;
    /// An `ImpressionDataContainer` as JSON, or "{}".
    std::string ImpressionData;
    /// How the player data changed, and the number of that change.
    std::optional<std::string> RemotePlayerDataDiff;
    std::uint64_t RemotePlayerDataCount = 0;
};

/// Sent in the flat style and stored in the full one, which name the list differently.
struct SentSessionDataCollection {
    void DescribeJson(engine::JsonMembers& members);

    std::vector<SentSessionData> SentImpressionDataList;
};

/// The outbox: the entries that the server has not accepted yet, by mediation type.
struct SentSessionDataContainer {
    /// The first type that has entries, else the current one.
    MediationType GetFirstOrDefaultMediationType() const;
    std::vector<SentSessionData> GetSentSessionDataCollectionByMediationType(MediationType mediationType) const;
    std::vector<SentSessionData> AllSessionData() const;

    void AddSessionData(MediationType mediationType, SentSessionData sessionData);
    void AddSessionDataList(MediationType mediationType, const std::vector<SentSessionData>& sessionDataList);
    /// Removes the last entry with this key.
    void RemoveSessionData(MediationType mediationType, std::string_view key);
    void ClearEmptySessions();
    void ClearRemoteData();

    void DescribeJson(engine::JsonMembers& members);

    engine::OrderedMap<MediationType, SentSessionDataCollection> SentSessionDataCollectionByMediationType;
};

/// Applies the entries' differences to the player data in the order of their counts, skipping any that does not fit.
std::string ApplyDifferences(std::string playerData, std::vector<SentSessionData> entries);

} // namespace quendrix::gm_client

template <>
struct quendrix::engine::JsonConverter<quendrix::gm_client::MediationType> {
    static Json Write(gm_client::MediationType value, JsonStyle style);
    static void Read(const Json& json, gm_client::MediationType& value, JsonStyle style);
};
