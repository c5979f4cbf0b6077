/*
 * Keeps the session entries that wait for the server, grouped by mediation type, and turns them
 * into JSON and back. Entries are appended to their type's list, read out as copies and removed by
 * key; an emptied group stays until `ClearEmptySessions()` is called. `ApplyDifferences()` replays
 * the entries' changes on a player data text and relies on their counts for the order.
 */
#include "gm_client/session/outbox.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/json/json_diff.h"
#include "gm_client/config/zan_gm_config.h"

namespace quendrix::gm_client {

// Follows the quotes to know when it is inside a string: `{"a b": 1}` becomes `{"a b":1}`.
std::string JSONExtensions::CompressString(std::string_view value) {
    std::string compact;
    bool isInString = false;
    bool isEscaped = false;
    for (const char c : value) {
        if (isInString || (c != ' ' && c != '\n' && c != '\r')) {
            compact += c;
        }
        if (c == '"' && !isEscaped) {
            isInString = !isInString;
        }
        // A backslash escapes just the next character. In `"\\"` the second backslash is itself
        // escaped, so it clears the flag and the quote after it closes the string.
        isEscaped = isInString && c == '\\' && !isEscaped;
    }
    return compact;
}

// The key, the duration and the impressions stay, so the entry can still be reported for them.
void SentSessionData::ClearRemoteData() {
    RemotePlayerDataDiff = "";
    RemotePlayerDataCount = 0;
}

void SentSessionData::DescribeJson(engine::JsonMembers& members) {
    members.Add("k", Key);
    members.Add("d", Duration);
    members.Add("i", ImpressionData);
    members.Add("r", RemotePlayerDataDiff);
    members.Add("c", RemotePlayerDataCount);
}

void SentSessionDataCollection::DescribeJson(engine::JsonMembers& members) {
    // Outboxes stored by an earlier run are read by the full style's name, so changing it would
    // lose their entries.
    const bool isSent = members.Style() == engine::JsonStyle::Flat;
    members.Add(isSent ? "impressionDataList" : "SentImpressionDataList", SentImpressionDataList);
}

MediationType SentSessionDataContainer::GetFirstOrDefaultMediationType() const {
    for (const auto& [type, collection] : SentSessionDataCollectionByMediationType) {
        if (!collection.SentImpressionDataList.empty()) {
            return type;
        }
    }
    return ZanGmConfig::MediationType();
}

std::vector<SentSessionData> SentSessionDataContainer::GetSentSessionDataCollectionByMediationType(
    MediationType mediationType) const {
    // `Find()` adds no group for a type that has none, whereas the `[]` used for adding does.
    const SentSessionDataCollection* collection = SentSessionDataCollectionByMediationType.Find(mediationType);
    return collection != nullptr ? collection->SentImpressionDataList : std::vector<SentSessionData>();
}

std::vector<SentSessionData> SentSessionDataContainer::AllSessionData() const {
    std::vector<SentSessionData> entries;
    for (const auto& [type, collection] : SentSessionDataCollectionByMediationType) {
        std::ranges::copy(collection.SentImpressionDataList, std::back_inserter(entries));
    }
    return entries;
}

void SentSessionDataContainer::AddSessionData(MediationType mediationType, SentSessionData sessionData) {
    SentSessionDataCollectionByMediationType[mediationType].SentImpressionDataList.push_back(std::move(sessionData));
}

void SentSessionDataContainer::AddSessionDataList(MediationType mediationType,
                                                  const std::vector<SentSessionData>& sessionDataList) {
    for (const SentSessionData& entry : sessionDataList) {
        AddSessionData(mediationType, entry);
    }
}

void SentSessionDataContainer::RemoveSessionData(MediationType mediationType, std::string_view key) {
    auto& entries = SentSessionDataCollectionByMediationType[mediationType].SentImpressionDataList;
    const auto last =
        std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) { return entry.Key == key; });
    if (last != entries.rend()) {
        // `base()` points one past the entry that was found, hence `std::prev`. With the keys A,
        // B, A, removing A takes the third entry and leaves the first.
        entries.erase(std::prev(last.base()));
    }
}

void SentSessionDataContainer::ClearEmptySessions() {
    SentSessionDataCollectionByMediationType.RemoveIf(
        [](const auto& group) { return group.second.SentImpressionDataList.empty(); });
}

void SentSessionDataContainer::ClearRemoteData() {
    for (auto& [type, collection] : SentSessionDataCollectionByMediationType) {
        std::ranges::for_each(collection.SentImpressionDataList, &SentSessionData::ClearRemoteData);
    }
}

void SentSessionDataContainer::DescribeJson(engine::JsonMembers& members) {
    members.Add("SentSessionDataCollectionByMediationType", SentSessionDataCollectionByMediationType);
}

std::string ApplyDifferences(std::string playerData, std::vector<SentSessionData> entries) {
    std::erase_if(entries, [](const SentSessionData& entry) { return !entry.HasRemotePlayerDataDiff(); });
    // A difference builds on the ones before it, so counts 5, 3, 4 are applied as 3, 4, 5. Entries
    // with equal counts keep their list order.
    std::ranges::stable_sort(entries, {}, &SentSessionData::RemotePlayerDataCount);
    for (const SentSessionData& entry : entries) {
        try {
            playerData = engine::PatchJsonText(playerData, *entry.RemotePlayerDataDiff);
        } catch (const engine::JsonError&) {
            // The assignment did not happen, so the text is still the result of the last
            // difference that fitted, and the next one is tried on it.
            continue;
        }
    }
    return playerData;
}

} // namespace quendrix::gm_client

namespace quendrix::engine {

using gm_client::MediationType;

Json JsonConverter<MediationType>::Write(MediationType value, JsonStyle /*style*/) {
    return EnumName(value);
}

// An unknown name throws instead of becoming `Invalid`, and `value` is left as it was.
void JsonConverter<MediationType>::Read(const Json& json, MediationType& value, JsonStyle /*style*/) {
    const std::optional<MediationType> named = ParseEnum<MediationType>(json.AsString());
    if (!named) {
        throw JsonError("The mediation type is unknown.");
    }
    value = *named;
}

} // namespace quendrix::engine
