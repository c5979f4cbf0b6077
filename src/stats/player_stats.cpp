/*
 * Loads the table of stats from the obscured preference store and writes the dirty ones back to
 * it. All static functions work on one shared Registry, which Initialize fills. When the server's
 * copy is used, it is merged first and the keys it supplied are noted, so that the local load
 * which follows leaves those stats alone. The local load ends by starting the regular saves.
 */
#include "stats/player_stats.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/json/json_diff.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "foundation/zan_log.h"
#include "stats/base_stat_converter.h"
#include "stats/player_data_server.h"
#include "stats/stat_storage.h"

namespace quendrix::stats {
namespace {

constexpr double kSaveInterval = 15;

// The table is not owned here, and a null pointer to it means that Initialize has not run.
struct Registry : engine::Tracked {
    void OnPlayerDataIsDirty();
    void MergeAndLoad();
    void InitializeFromRemoteData();
    void InitializeFromLocal();
    engine::Routine SavePlayerStatsCoroutine(double waitTime);
    void SaveWhenRequested();

    engine::Event<> dirtyStatsSaved;
    StatTable* stats = nullptr;
    std::shared_ptr<PlayerDataServer> server;
    /// The keys that the merge has loaded.
    std::set<std::string> populatedStats;
    bool playerDataWillBeOverridenByRemote = false;
    bool saveRequested = false;
    bool followsFrames = false;
    foundation::ZanLog log{"PlayerStats", foundation::DebugLevels::Debug};
};

// The flag ends the periodic save loop until the next Initialize. Only the stored entries of stats
// that the server does not keep are deleted; the values in memory stay as they are.
void Registry::OnPlayerDataIsDirty() {
    playerDataWillBeOverridenByRemote = true;
    for (const auto& [key, stat] : *stats) {
        if (!stat->SyncRemote()) {
            engine::Preferences::Obscured().DeleteKey(key);
        }
    }
}

void Registry::MergeAndLoad() {
    const std::string remote = server->RemotePlayerData();
    // An empty or "{}" copy is not merged, and no pending difference is applied to it; the local
    // entries are used instead.
    if (server->IsRemotePlayerDataEnabled() && !remote.empty() && remote != PlayerDataServer::kEmptyRemotePlayerData) {
        InitializeFromRemoteData();
    }
    InitializeFromLocal();
}

void Registry::InitializeFromRemoteData() {
    try {
        std::vector<PendingDifference> pending = server->PendingDifferences();
        // Each patch is applied to the text that the one before it left, so differences that
        // arrive with the counts 3, 1, 2 must be applied as 1, 2, 3.
        std::ranges::stable_sort(pending, {}, &PendingDifference::count);
        for (const PendingDifference& entry : pending) {
            if (!entry.difference.empty()) {
                server->SetRemotePlayerData(engine::PatchJsonText(server->RemotePlayerData(), entry.difference));
            }
        }
        PlayerStats::ParseJsonStringAndSaveToPrefs(server->RemotePlayerData());
    } catch (const std::exception& error) {
        log.Exception(error.what(), "InitializeFromRemoteData");
        server->SetRemotePlayerData(PlayerDataServer::kEmptyRemotePlayerData);
        // With no keys noted, the local load goes through every stat, including those that were
        // filled before the failure.
        populatedStats.clear();
    }
}

void Registry::InitializeFromLocal() {
    for (auto& [key, stat] : *stats) {
        // The merge has already loaded and stored this stat, so reading its entry again is
        // unnecessary.
        if (populatedStats.contains(key) && stat->SyncRemote()) {
            continue;
        }
        if (!engine::Preferences::Obscured().HasKey(key)) {
            SaveToStore(key, *stat);
        } else if (!PopulateFromStore(key, stat)) {
            log.Error(fmt::format("The stored value of {} is damaged; its default is used.", key), "PopulateFromStore");
            // The save as it was is kept before anything is written over the entry. Then the default takes its
            // place, so that the next start does not find the same damage and keep another copy.
            engine::SaveFile::KeepACopy();
            SaveToStore(key, *stat);
        }
    }
    engine::Application::Suspending().Subscribe(&PlayerStats::SaveDirtyStats);
    foundation::CoroutineController::StartCoroutine(
        SavePlayerStatsCoroutine(kSaveInterval).WithKey("PlayerStatsSavePlayerStatsCoroutine"));
}

void Registry::SaveWhenRequested() {
    // The request is cleared before the pass, so one made during it, for instance by a handler of
    // DirtyStatsSaved, is kept for the next run.
    if (std::exchange(saveRequested, false)) {
        PlayerStats::SaveDirtyStats();
    }
}

engine::Routine Registry::SavePlayerStatsCoroutine(double waitTime) {
    // The flag is looked at again only after the wait, so setting it during those 15 seconds ends
    // the loop without another save.
    while (!playerDataWillBeOverridenByRemote) {
        engine::Guarded(&PlayerStats::SaveDirtyStats);
        co_await engine::WaitForRealSeconds(waitTime);
    }
}

} // namespace

void PlayerStats::Initialize(StatTable& stats, const std::shared_ptr<PlayerDataServer>& server, bool forceLocal) {
    auto& registry = engine::State<Registry>();
    registry.playerDataWillBeOverridenByRemote = false;
    registry.stats = &stats;
    registry.server = server;
    registry.populatedStats.clear();
    // A further Initialize finds the flag set and does not subscribe a second time.
    if (!std::exchange(registry.followsFrames, true)) {
        // The last phase before the commit: what the frame's destroys change is kept too.
        engine::Application::On(engine::Phase::Destroy).Subscribe(&registry, &Registry::SaveWhenRequested);
    }
    if (server) {
        server->PlayerDataIsDirty().Subscribe(&registry, &Registry::OnPlayerDataIsDirty);
    }
    if (forceLocal || !server || !server->IsRemotePlayerDataEnabled()) {
        registry.InitializeFromLocal();
    } else {
        // Initialize may return before this load has run, and the stats then still hold what the
        // table was built with.
        server->DoAfterInitialized(engine::Bind(&registry, &Registry::MergeAndLoad));
    }
}

void PlayerStats::SaveDirtyStats() {
    if (engine::State<Registry>().stats == nullptr) {
        return;
    }
    for (const auto& [key, stat] : Table()) {
        if (stat->IsDirty()) {
            SaveToStore(key, *stat);
            // Cleared only after the write, so a write that throws leaves the stat dirty for the
            // next pass. Passing false does not raise Changed.
            stat->SetIsDirty(false);
        }
    }
    DirtyStatsSaved().Raise();
}

void PlayerStats::RequestSave() {
    auto& registry = engine::State<Registry>();
    if (registry.stats != nullptr) {
        registry.saveRequested = true;
    }
}

bool PlayerStats::IsSaveRequested() {
    return engine::State<Registry>().saveRequested;
}

engine::Event<>& PlayerStats::DirtyStatsSaved() {
    return engine::State<Registry>().dirtyStatsSaved;
}

std::optional<std::string> PlayerStats::TryGetPlayerDataAsJsonString(bool skipLocalData) {
    const auto& registry = engine::State<Registry>();
    if (registry.stats == nullptr) {
        registry.log.Error("Player Stats is NOT initialized yet!", "TryGetPlayerDataAsJsonString");
        return std::nullopt;
    }
    std::vector<std::string> members;
    for (const auto& [key, stat] : Table()) {
        if (stat->SyncRemote() || !skipLocalData) {
            members.push_back(engine::Json(key).ToString() + ':' + BaseStatConverter::WriteJson(*stat));
        }
    }
    // The doubled braces stand for literal ones, so the members "a":1 and "b":2 give
    // {"a":1,"b":2}, and an empty table gives {}.
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

void PlayerStats::ParseJsonStringAndSaveToPrefs(std::string_view json) {
    const engine::Json playerData = engine::Json::Parse(json);
    for (const auto& [key, value] : playerData.AsObject()) {
        const std::string text = TextFormOf(value);
        std::shared_ptr<BaseStat>* stat = Table().Find(key);
        if (stat != nullptr && (*stat)->SyncRemote()) {
            // Loading can put a new object in the table's slot, so the slot itself is passed and
            // is read again for the steps below.
            PopulateFromText(text, *stat);
            engine::State<Registry>().populatedStats.insert(key);
            SaveToStore(key, **stat);
            (*stat)->SetIsDirty(false);
        }
    }
}

StatTable& PlayerStats::Table() {
    StatTable* stats = engine::State<Registry>().stats;
    return stats != nullptr ? *stats : throw std::logic_error("PlayerStats was used before Initialize");
}

} // namespace quendrix::stats
