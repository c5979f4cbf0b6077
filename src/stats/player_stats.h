#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "stats/stat_table.h"

namespace quendrix::stats {

class PlayerDataServer;

/// The registry of the player's stored values. A key is at once the stat's name here, in the obscured preference
/// store and in the exported JSON. Changed stats are saved every 15 real seconds, whenever the application loses
/// focus, pauses or quits, and at the end of a frame in which the game asked for it (`RequestSave`).
///
/// An unknown key throws std::out_of_range, and a type that is not the stat's own InvalidCastException.
class PlayerStats {
public:
    /// Keeps the table itself, which must last as long as the application, and loads it. A missing entry is written
    /// with its default; a damaged one (unreadable, of another type, out of its type's range, not a finite number) is
    /// logged, a copy of the save as it was is kept (`SaveFile::KeepACopy`), and its default is used and written.
    /// Loading replaces every value stat by a new object without subscribers.
    ///
    /// Unless `forceLocal` is set or the server keeps no player data, loading waits for the client and merges the
    /// server's copy first.
    static void Initialize(StatTable& stats, const std::shared_ptr<PlayerDataServer>& server = nullptr,
                           bool forceLocal = true);

    static bool HasStat(std::string_view statKey) { return Table().Contains(statKey); }
    static BaseStat& Stat(std::string_view statKey) { return *Table().At(statKey); }

    template <class T>
    static StatValue<T> Get(std::string_view statKey) {
        return Stat(statKey).Get<T>();
    }
    template <class T>
    static void Set(std::string_view statKey, const T& value) {
        Stat(statKey).Set(value);
    }

    /// Throw CustomStatException unless `T` is a number that can be stored.
    template <class T>
    static T GetMin(std::string_view statKey) {
        if constexpr (kHasBounds<T>) {
            return Table().Number<T>(statKey).Min();
        }
        throw CustomStatException(typeid(T));
    }
    template <class T>
    static T GetMax(std::string_view statKey) {
        if constexpr (kHasBounds<T>) {
            return Table().Number<T>(statKey).Max();
        }
        throw CustomStatException(typeid(T));
    }

    /// Does nothing before `Initialize`.
    static void SaveDirtyStats();
    /// Saves on demand: one save pass at the end of this frame, after its deferred destroys, so that every stat
    /// changed in the frame reaches the file in the frame's one transaction (see `engine::SaveFile`). Any number of
    /// requests in a frame cost one pass and one write. A plain `Set` asks for nothing and waits for the 15 s tick.
    /// Does nothing before `Initialize`.
    static void RequestSave();
    /// Whether a request waits for the end of the frame.
    static bool IsSaveRequested();
    /// Raised after every save pass, even one that found nothing to write.
    static engine::Event<>& DirtyStatsSaved();

    /// One compact JSON object in the table's order; `skipLocalData` leaves out what the server does not keep.
    /// None, with an error in the log, before `Initialize`.
    static std::optional<std::string> TryGetPlayerDataAsJsonString(bool skipLocalData);
    /// Loads and stores those members of such an object that name stats the server keeps. A value that does not fit
    /// its stat throws; the members before it stay loaded.
    static void ParseJsonStringAndSaveToPrefs(std::string_view json);

private:
    template <class T>
    static constexpr bool kHasBounds =
        std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, std::uint64_t>;

    static StatTable& Table();
};

} // namespace quendrix::stats
