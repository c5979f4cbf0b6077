#pragma once

#include <filesystem>

namespace quendrix::engine {

/// The data folder holds what is the player's alone, such as the device's id: it is 0700, and its files 0600.

/// Makes the folder, and any missing above it, when it is missing; the folder itself is made 0700. A folder that exists
/// keeps its modes. Throws std::system_error.
void MakePrivateDirectory(const std::filesystem::path& directory);

/// Makes the file, empty, when it is missing, and gives it mode 0600. Whoever then opens it keeps that mode, and so
/// does SQLite for the files that it keeps beside a database. Returns false when the file could be neither made nor
/// changed, as on a read-only disk.
bool MakePrivateFile(const std::filesystem::path& file);

/// Gives a file mode 0600 if it exists.
void KeepPrivate(const std::filesystem::path& file);

} // namespace quendrix::engine
