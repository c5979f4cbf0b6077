#include "standins/sinks/event_journal.h"

#include <fstream>

#include "engine/core/state.h"
#include "engine/storage/private_files.h"
#include "engine/values/date_time.h"

namespace quendrix::standins {

using engine::Json;

EventJournal::EventJournal(const std::filesystem::path& directory, std::size_t maxBytes)
    : _file(directory.empty() ? directory : directory / kFileName), _maxBytes(maxBytes) {
    if (!_file.empty()) {
        engine::MakePrivateFile(_file);
    }
    std::ifstream file(_file);
    for (std::string line; std::getline(file, line);) {
        if (file.eof()) {
            // A crash cut this line short; the next would be appended to it.
            Rewrite();
        } else {
            Keep(std::move(line));
        }
    }
}

void EventJournal::Keep(std::string line) {
    _bytes += line.size() + 1;
    _lines.push_back(std::move(line));
}

void EventJournal::Rewrite() const {
    std::ofstream file(_file);
    for (const std::string& line : _lines) {
        file << line << '\n';
    }
}

void EventJournal::Record(std::string_view service, std::string_view name, Json data) {
    Json entry = Json::Object{
        {"time", engine::DateTime::UtcNow().ToString(engine::DateFormat::Iso)}, {"service", service}, {"name", name}};
    if (!data.IsNull()) {
        entry.Set("data", std::move(data));
    }
    Keep(entry.ToString());
    if (_bytes <= _maxBytes) {
        std::ofstream(_file, std::ios::app) << _lines.back() << '\n';
        return;
    }
    while (_bytes > _maxBytes / 2) {
        _bytes -= _lines.front().size() + 1;
        _lines.pop_front();
    }
    Rewrite();
}

std::vector<EventJournal::Entry> EventJournal::Entries(std::string_view service) const {
    std::vector<Entry> entries;
    for (const std::string& line : _lines) {
        const Json entry = Json::TryParse(line).value_or(Json());
        if (const Json* teller = entry.Find("service"); teller != nullptr && *teller == Json(service)) {
            const Json* data = entry.Find("data");
            entries.push_back({entry.At("name").AsString(), data != nullptr ? *data : Json()});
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
