#pragma once

#include <string>
#include <vector>

#include "engine/core/state.h"
#include "standins/sinks/event_journal.h"

/// What the running game has told an outside service, in this run and earlier ones. The services are "analytics",
/// "collector", "attribution", "crash", "social" and "mediation".
namespace quendrix::support {

inline std::vector<std::string> ReportedNames(std::string_view service) {
    std::vector<std::string> names;
    for (const auto& entry : engine::Service<standins::EventJournal>().Entries(service)) {
        names.push_back(entry.name);
    }
    return names;
}

/// The data of every report of that name, as JSON text.
inline std::vector<std::string> Reported(std::string_view service, std::string_view name) {
    std::vector<std::string> data;
    for (const auto& entry : engine::Service<standins::EventJournal>().Entries(service)) {
        if (entry.name == name) {
            data.push_back(entry.data.ToString());
        }
    }
    return data;
}

} // namespace quendrix::support
