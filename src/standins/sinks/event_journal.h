#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"
#include "services/event_parameters.h"

namespace quendrix::standins {

/// All that the game would have told outside services, one JSON object a line, in a file that never leaves the machine.
/// Each line is appended to events.jsonl as it is told, so that a reader of that file sees every line at once. When
/// the next line would take it past its bound, the file becomes events.previous.jsonl, in place of the one before, and
/// events.jsonl starts anew. A file that cannot be written is done without.
class EventJournal {
public:
    static constexpr std::string_view kFileName = "events.jsonl";
    static constexpr std::string_view kPreviousFileName = "events.previous.jsonl";
    static constexpr std::size_t kDefaultMaxBytes = 256 * 1024;

    struct Entry {
        std::string name;
        engine::Json data;
    };

    /// Goes on from the directory's file, of which it reads no more than its last line's end. A file past the bound,
    /// as an older game could leave, is set aside as the previous one at once. Without a directory the lines stay in
    /// memory, bounded alike.
    explicit EventJournal(const std::filesystem::path& directory, std::size_t maxBytes = kDefaultMaxBytes);

    void Record(std::string_view service, std::string_view name, engine::Json data);
    /// What one service was told, oldest first, as the previous and the current file hold it: earlier runs included.
    /// Reads no more than the bound from the end of each.
    std::vector<Entry> Entries(std::string_view service) const;

private:
    void StartAnew();
    void DropCutLine();
    std::string Tail(const std::filesystem::path& file) const;

    std::filesystem::path _file;
    std::filesystem::path _previousFile;
    std::size_t _maxBytes;
    /// What the current file holds, as far as this journal wrote it.
    std::size_t _bytes = 0;
    /// The two files' lines, without a directory.
    std::string _current;
    std::string _previous;
};

/// Records in the application's journal.
void Note(std::string_view service, std::string_view name, engine::Json data = {});

engine::Json ToJson(const services::EventParameters& parameters);
engine::Json ToJson(const services::EventTexts& texts);

} // namespace quendrix::standins
