#include "player/names/name_controller.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/values/number_text.h"
#include "engine/values/strings.h"

namespace quendrix::player {
namespace {

constexpr const char* kFallbackName = "Player";
constexpr int kMaxDraws = 101;

Nationality RandomNationality() {
    return static_cast<Nationality>(engine::Random().Range(0, kNationalityCount));
}

std::vector<std::string> NonEmptyLines(const std::string& text) {
    std::vector<std::string> lines = engine::Split(engine::ReplaceAll(text, "\r", "\n"), '\n');
    std::erase(lines, "");
    return lines;
}

} // namespace

void NameController::Describe(engine::Fields& fields) {
    fields.Required("botNameDatabaseText", _botNameDatabaseFile);
}

BotName NameController::GetRandomPlayerName() const {
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        if (const Nationality nationality = RandomNationality(); _nameDatabase.contains(nationality)) {
            return {GetRandomPlayerName(nationality), nationality};
        }
    }
    return {kFallbackName, RandomNationality()};
}

std::string NameController::GetRandomPlayerName(Nationality nationality) const {
    const auto group = _nameDatabase.find(nationality);
    return group != _nameDatabase.end() ? engine::Random().Pick(group->second) : kFallbackName;
}

void NameController::ParseNameDatabase() {
    const std::vector<std::string> lines = NonEmptyLines(engine::Assets::Text(_botNameDatabaseFile));
    for (auto line = lines.begin(); line != lines.end();) {
        const auto remaining = lines.end() - line;
        const std::optional<Nationality> nationality = engine::ParseEnum<Nationality>(*line);
        const int count = remaining > 1 ? engine::ParseInteger<int>(line[1]).value_or(0) : 0;
        if (!nationality || count < 1 || count > remaining - 2) {
            engine::Log::Error(fmt::format("{}: the group '{}' is malformed", _botNameDatabaseFile, *line));
            return;
        }
        line += 2;
        _nameDatabase[*nationality].assign(line, line + count);
        line += count;
    }
}

} // namespace quendrix::player
