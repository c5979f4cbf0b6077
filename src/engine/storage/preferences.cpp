/*
 * Holds the values in memory and notes the key of each change in _unsavedKeys, from which SaveFile
 * writes the rows when it commits.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/save_file.h"

namespace quendrix::engine {

Preferences& Preferences::Plain() {
    return SaveFile::Current()._plain;
}

Preferences& Preferences::Obscured() {
    return SaveFile::Current()._obscured;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get<std::string>(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    std::optional<Value>& entry = _entries[std::string(key)];
    // A new or damaged entry is empty here and so differs from any value; an equal value of the
    // same type costs no write.
    if (entry != value) {
        entry = std::move(value);
        _unsavedKeys.emplace(key);
    }
}

void Preferences::DeleteKey(std::string_view key) {
    // The key stays noted after its entry is gone, which tells SaveFile to delete the row.
    if (_entries.erase(std::string(key)) > 0) {
        _unsavedKeys.emplace(key);
    }
}

const Preferences::Value* Preferences::FindValue(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry != _entries.end() && entry->second ? &*entry->second : nullptr;
}

} // namespace quendrix::engine
