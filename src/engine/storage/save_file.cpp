#include "engine/storage/save_file.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/entry_text.h"

namespace quendrix::engine {
namespace {

namespace fs = std::filesystem;

constexpr double kRetrySeconds = 2;

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS preferences (
        obscured INTEGER NOT NULL,
        key TEXT NOT NULL,
        entry TEXT NOT NULL,
        PRIMARY KEY (obscured, key)
    ) WITHOUT ROWID)";

fs::path SetAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fs::path(file).replace_extension(fmt::format("damaged-{}.db", number));
    }
    // The log holds the latest commits. It goes first, so that it can never be applied to the fresh file.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(file.string() + suffix)) {
            fs::rename(file.string() + suffix, aside.string() + suffix);
        }
    }
    return aside;
}

} // namespace

SaveFile& SaveFile::Current() {
    return State<SaveFile>();
}

std::optional<fs::path> SaveFile::Open(const fs::path& directory) {
    SaveFile& save = Current();
    save._database.reset();
    if (std::error_code error; !fs::create_directories(directory, error) && error) {
        throw std::system_error(error, "Cannot make " + directory.string());
    }
    save._lock.emplace(directory);

    const fs::path file = directory / kFileName;
    std::optional<fs::path> aside;
    try {
        save.Load(file);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) {
            throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
        }
        aside = SetAside(file);
        Log::Error(fmt::format("The save file was damaged ({}). It has been kept as {}, and a new one begun.",
                               error.what(), aside->string()));
        save.Load(file);
    }

    Application::On(Phase::Commit).Subscribe(&save, &SaveFile::CommitWhenDue);
    return aside;
}

void SaveFile::Load(const fs::path& file) {
    Database database(file);
    if (database.Query("PRAGMA integrity_check(1)").at(0).Text(0) != "ok") {
        throw DatabaseError("it failed the integrity check", true);
    }
    database.ExecuteScript(kSchema);

    _plain = {};
    _obscured = {};
    for (const SqlRow& row : database.Query("SELECT obscured, key, entry FROM preferences")) {
        const bool isObscured = row.Integer(0) != 0;
        const std::string key = row.Text(1);
        const std::optional<std::string> text = isObscured ? Reveal(key, row.Text(2)) : row.Text(2);
        (isObscured ? _obscured : _plain)._entries[key] = text ? ReadEntry(*text) : std::nullopt;
    }
    _database = std::move(database);
}

void SaveFile::Save(const Preferences& store) {
    const bool isObscured = &store == &_obscured;
    const std::int64_t obscured = isObscured ? 1 : 0;
    for (const std::string& key : store._unsavedKeys) {
        if (const Preferences::Value* value = store.FindValue(key)) {
            const std::string text = WriteEntry(*value);
            _database->Execute("REPLACE INTO preferences VALUES (?, ?, ?)",
                               {obscured, key, isObscured ? Obscure(key, text) : text});
        } else {
            _database->Execute("DELETE FROM preferences WHERE obscured = ? AND key = ?", {obscured, key});
        }
    }
}

bool SaveFile::Commit() {
    SaveFile& save = Current();
    if (!save._database || (save._plain._unsavedKeys.empty() && save._obscured._unsavedKeys.empty())) {
        return true;
    }
    try {
        save._database->Transaction([&save] {
            save.Save(save._plain);
            save.Save(save._obscured);
        });
    } catch (const DatabaseError& error) {
        if (!std::exchange(save._retryAt, Time::UnscaledNow() + kRetrySeconds)) {
            Log::Error(fmt::format("Saving failed and will be tried again: {}", error.what()));
        }
        return false;
    }
    save._plain._unsavedKeys.clear();
    save._obscured._unsavedKeys.clear();
    if (std::exchange(save._retryAt, std::nullopt)) {
        Log::Info("Saving works again.");
    }
    return true;
}

void SaveFile::CommitWhenDue() {
    // While paused there are no frames, so this is the last chance before the process may be ended.
    if (Application::IsPaused() || Time::UnscaledNow() >= _retryAt.value_or(0)) {
        Commit();
    }
}

} // namespace quendrix::engine
