#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quendrix::matches {

/// Runs `task(0)` to `task(count - 1)`, each in a process of its own and `jobs` at a time, and returns their texts in
/// that order. A process that dies gives none.
std::vector<std::optional<std::string>> RunInProcesses(int count, int jobs,
                                                       const std::function<std::string(int)>& task);

} // namespace quendrix::matches
