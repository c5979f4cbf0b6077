#pragma once

#include <filesystem>

namespace quendrix::standins {

/// Provides a local implementation of every outside service that nobody has provided yet. What they are told is kept in
/// the data directory, if there is one.
void ProvideMissingServices(const std::filesystem::path& dataDirectory);

} // namespace quendrix::standins
