#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"
#include "services/event_parameters.h"

namespace quendrix::standins {

/// All that the game would have told outside services, one JSON object a line, in a file that never leaves the machine.
/// When it is full, the older half goes. A file that cannot be written is done without.
class EventJournal {
public:
    static constexpr std::string_view kFileName = "events.jsonl";
    static constexpr std::size_t kDefaultMaxBytes = 256 * 1024;

    struct Entry {
        std::string name;
        engine::Json data;
    };

    /// Goes on from the directory's file. Without a directory the lines stay in memory.
    explicit EventJournal(const std::filesystem::path& directory, std::size_t maxBytes = kDefaultMaxBytes);

    void Record(std::string_view service, std::string_view name, engine::Json data);
    /// What one service was told, oldest first; earlier runs included.
    std::vector<Entry> Entries(std::string_view service) const;

private:
    void Keep(std::string line);
    void Rewrite() const;

    std::filesystem::path _file;
    std::size_t _maxBytes;
    std::deque<std::string> _lines;
    std::size_t _bytes = 0;
};

/// Records in the application's journal.
void Note(std::string_view service, std::string_view name, engine::Json data = {});

engine::Json ToJson(const services::EventParameters& parameters);
engine::Json ToJson(const services::EventTexts& texts);

} // namespace quendrix::standins
