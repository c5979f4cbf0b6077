/*
 * Keeps the reporter's state in the preferences and holds no copy in memory: each call reads or
 * writes the stored value as a whole. New play time and impressions gather under their own keys
 * until they are made into an entry. MakeEntry only builds that entry; the caller adds it to a
 * container and writes the container back as the outbox. Keys of accepted entries wait in a
 * separate comma-separated text.
 */
#include "gm_client/session/session_store.h"

#include <fmt/format.h>

#include "engine/values/strings.h"
#include "gm_client/config/stored_flag.h"
#include "gm_client/zan_gm.h"

namespace quendrix::gm_client {
namespace {

using engine::Preferences;

constexpr const char* kSentSessionDataKey = "gmSentSessionData";
constexpr const char* kEarlierOutboxKey = "gmSentImpressionData";
constexpr const char* kRawImpressionDataKey = "gmRawImpressionData";
constexpr const char* kUpdatedKeysKey = "gmUpdatedSessionDataKeys";
constexpr const char* kDurationKey = "gmSessionDuration";
constexpr const char* kMigrationCompletedKey = "_sessionMigrationCompleted";
constexpr const char* kDiffCountKey = "gmRemotePlayerDataDiffCount";

} // namespace

int SessionStore::Duration() {
    return Preferences::Plain().GetInt(kDurationKey);
}

void SessionStore::SetDuration(int seconds) {
    Preferences::Plain().SetInt(kDurationKey, seconds);
}

// A key that was never written reads as the same text that ClearImpressionData writes, so one
// comparison with kNoImpressions covers both cases.
std::string SessionStore::RawImpressionData() {
    return Preferences::Plain().GetString(kRawImpressionDataKey, kNoImpressions);
}

void SessionStore::AddImpression(const ImpressionData& impression) {
    ImpressionDataContainer aggregate;
    // Stored text that is not a JSON object is passed over: the aggregate then starts empty, and
    // the write below replaces the damaged text.
    if (const auto stored = engine::Json::TryParse(RawImpressionData()); stored && stored->IsObject()) {
        engine::ReadJson(*stored, aggregate, engine::JsonStyle::Flat);
    }
    aggregate.Add(impression);
    Preferences::Plain().SetString(kRawImpressionDataKey, engine::ToFlatJson(aggregate));
}

void SessionStore::ClearImpressionData() {
    Preferences::Plain().SetString(kRawImpressionDataKey, kNoImpressions);
    SetDuration(0);
}

SentSessionData SessionStore::MakeEntry(int duration, std::string impressions) {
    // Server time is preferred because a device clock can be set wrongly; the device's UTC time is
    // the fallback. Player "p7" at second 1700000000 gives the key "p7_1700000000".
    const bool isServerTimeKnown = ZanGm::FetchServerTimeStatus() == ZanGm::ServerTimeStatus::Initialized;
    const engine::DateTime now = isServerTimeKnown ? ZanGm::ServerTimeNow() : engine::DateTime::UtcNow();
    return {.Key = fmt::format("{}_{}", ZanGm::PlayerId(), now.UnixSeconds()),
            .Duration = duration,
            .ImpressionData = std::move(impressions)};
}

std::string SessionStore::SentSessionData() {
    return Preferences::Plain().GetString(kSentSessionDataKey, "{}");
}

SentSessionDataContainer SessionStore::GetSentSessionDataContainer() {
    return engine::Deserialize<SentSessionDataContainer>(SentSessionData());
}

// Replaces the whole outbox, so a caller that wants to add to it must first read the container and
// change that.
void SessionStore::SetSentSessionDataContainer(const SentSessionDataContainer& container) {
    Preferences::Plain().SetString(kSentSessionDataKey, engine::Serialize(container));
}

void SessionStore::MigrateSessionData() {
    if (StoredFlag(kMigrationCompletedKey)) {
        return;
    }
    const auto earlier =
        engine::FromFlatJson<SentSessionDataCollection>(Preferences::Plain().GetString(kEarlierOutboxKey, "{}"));
    // Starts empty and does not read the present outbox, which the write below replaces. That is
    // why the migration must precede any other use of the outbox.
    SentSessionDataContainer container;
    container.AddSessionDataList(MediationType::IronSource, earlier.SentImpressionDataList);
    if (RawImpressionData() != kNoImpressions) {
        container.AddSessionData(MediationType::IronSource, MakeEntry(1, RawImpressionData()));
        // The impressions are now in an entry; left here, they would be counted again in the next
        // one.
        Preferences::Plain().SetString(kRawImpressionDataKey, kNoImpressions);
    }
    SetSentSessionDataContainer(container);
    // Set last, so that an exception in the steps above leaves the migration to be tried again.
    StoreFlag(kMigrationCompletedKey, true);
}

std::string SessionStore::UpdatedSessionDataKeyString() {
    return Preferences::Plain().GetString(kUpdatedKeysKey);
}

void SessionStore::AddUpdatedKeys(const std::vector<std::string>& keys) {
    // With "a,b" waiting, the keys c and d make "a,b,c,d"; the first keys get no leading comma.
    const std::string waiting = UpdatedSessionDataKeyString();
    Preferences::Plain().SetString(kUpdatedKeysKey, waiting + (waiting.empty() ? "" : ",") + engine::Join(keys, ","));
}

void SessionStore::DropUpdatedKeys(std::string_view acknowledged) {
    // Keys are only ever appended, so the acknowledged ones and their comma are the beginning of the text.
    Preferences::Plain().SetString(kUpdatedKeysKey, UpdatedSessionDataKeyString().erase(0, acknowledged.size() + 1));
}

std::uint64_t SessionStore::RemotePlayerDataDiffCount() {
    // Kept in the obscured preferences, unlike the other values here, so getter and setter must
    // both use that store.
    return Preferences::Obscured().Get<std::uint64_t>(kDiffCountKey);
}

void SessionStore::SetRemotePlayerDataDiffCount(std::uint64_t count) {
    Preferences::Obscured().Set(kDiffCountKey, count);
}

} // namespace quendrix::gm_client
