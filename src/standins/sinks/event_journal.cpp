#include "standins/sinks/event_journal.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/state.h"
#include "engine/storage/private_files.h"
#include "engine/values/date_time.h"

namespace quendrix::standins {

using engine::Json;

namespace fs = std::filesystem;

EventJournal::EventJournal(const fs::path& directory, std::size_t maxBytes)
    : _file(directory.empty() ? directory : directory / kFileName),
      _previousFile(directory.empty() ? directory : directory / kPreviousFileName),
      _maxBytes(maxBytes) {
    if (_file.empty()) {
        return;
    }
    engine::MakePrivateFile(_file);
    std::error_code error;
    _bytes = fs::file_size(_file, error);
    if (error) {
        _bytes = 0;
    } else if (_bytes > _maxBytes) {
        StartAnew();
    } else {
        DropCutLine();
    }
}

void EventJournal::DropCutLine() {
    // A crash can cut the last line short, and the next would be appended to it. Most starts read one byte.
    std::ifstream file(_file, std::ios::binary);
    if (_bytes == 0 || !file.seekg(static_cast<std::streamoff>(_bytes) - 1) || file.peek() == '\n') {
        return;
    }
    std::string text(_bytes, '\0');
    if (!file.seekg(0).read(text.data(), static_cast<std::streamsize>(_bytes))) {
        return;
    }
    _bytes = text.rfind('\n') + 1;
    std::error_code error;
    fs::resize_file(_file, _bytes, error);
}

void EventJournal::StartAnew() {
    _bytes = 0;
    if (_file.empty()) {
        _previous = std::exchange(_current, {});
        return;
    }
    std::error_code error;
    fs::rename(_file, _previousFile, error);
    if (error) {
        // A file that cannot be moved, such as one mounted in its place, starts anew where it is.
        std::ofstream(_file, std::ios::trunc);
    }
    engine::MakePrivateFile(_file);
}

void EventJournal::Record(std::string_view service, std::string_view name, Json data) {
    Json entry = Json::Object{
        {"time", engine::DateTime::UtcNow().ToString(engine::DateFormat::Iso)}, {"service", service}, {"name", name}};
    if (!data.IsNull()) {
        entry.Set("data", std::move(data));
    }
    const std::string line = entry.ToString() + '\n';
    if (_bytes > 0 && _bytes + line.size() > _maxBytes) {
        StartAnew();
    }
    _bytes += line.size();
    if (_file.empty()) {
        _current += line;
    } else {
        std::ofstream(_file, std::ios::app | std::ios::binary) << line;
    }
}

std::string EventJournal::Tail(const fs::path& file) const {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream ? static_cast<std::streamoff>(stream.tellg()) : 0;
    const std::streamoff start = std::max<std::streamoff>(0, size - static_cast<std::streamoff>(_maxBytes));
    std::string text(static_cast<std::size_t>(size - start), '\0');
    stream.seekg(start).read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(stream.gcount()));
    // A tail that begins inside a line begins after it.
    return start == 0 ? text : text.substr(std::min(text.size(), text.find('\n') + 1));
}

std::vector<EventJournal::Entry> EventJournal::Entries(std::string_view service) const {
    std::vector<Entry> entries;
    for (const std::string& text :
         {_file.empty() ? _previous : Tail(_previousFile), _file.empty() ? _current : Tail(_file)}) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const Json entry = Json::TryParse(line).value_or(Json());
            if (const Json* teller = entry.Find("service"); teller != nullptr && *teller == Json(service)) {
                const Json* data = entry.Find("data");
                entries.push_back({entry.At("name").AsString(), data != nullptr ? *data : Json()});
            }
        }
    }
    return entries;
}

void Note(std::string_view service, std::string_view name, Json data) {
    engine::Service<EventJournal>().Record(service, name, std::move(data));
}

Json ToJson(const services::EventParameters& parameters) {
    Json object = Json::Object();
    for (const auto& [name, value] : parameters) {
        object.Set(name, std::visit([](const auto& held) { return Json(held); }, value));
    }
    return object;
}

Json ToJson(const services::EventTexts& texts) {
    Json object = Json::Object();
    for (const auto& [name, text] : texts) {
        object.Set(name, text);
    }
    return object;
}

} // namespace quendrix::standins
