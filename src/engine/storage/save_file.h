#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/ref.h"
#include "engine/storage/database.h"
#include "engine/storage/directory_lock.h"
#include "engine/storage/preferences.h"

namespace quendrix::engine {

/// Keeps both preference stores in one SQLite file. Writes are committed together at the end of each frame and after
/// `Application::Suspending`, so a crash leaves the file as some whole frame left it. Until a file is opened the
/// stores live in memory alone.
class SaveFile final : public Tracked {
public:
    static constexpr std::string_view kFileName = "save.db";

    /// Claims the directory, making it if need be, and replaces the stores' contents with the file's. A damaged file
    /// is renamed and a fresh one begun; the result is then its new name.
    /// Throws std::runtime_error when the directory is in use or the file cannot be opened.
    static std::optional<std::filesystem::path> Open(const std::filesystem::path& directory);

    /// Makes all writes so far durable now. On failure the file keeps its old state, the error is logged and the
    /// writes are tried again later.
    static bool Commit();

private:
    friend class Preferences;

    static SaveFile& Current();

    void Load(const std::filesystem::path& file);
    void Save(const Preferences& store);
    void CommitWhenDue();

    Preferences _plain;
    Preferences _obscured;
    std::optional<DirectoryLock> _lock;
    std::optional<Database> _database;
    /// After a failed commit: the real time of the next attempt.
    std::optional<double> _retryAt;
};

} // namespace quendrix::engine
