/*
 * Describes the player's record as JSON at load, at commit and at each frame drawn, and passes a
 * description to the crash reporter when its values differ from the last ones told. Descriptions
 * of drawn frames wait in a queue until a frame is presented, so what is told as shown is the
 * record as it stood at drawing. Saving and showing each keep their own last values, and nothing
 * is described before the load.
 */
#include "app/progress_witness.h"

#include <utility>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "engine/storage/save_file.h"
#include "player/player_data.h"
#include "services/crash_reporter.h"

namespace quendrix::app {
namespace {

using player::PlayerData;

constexpr std::string_view kKey = "progress";

template <class T>
std::string Items(const T& list) {
    std::string text = "[";
    for (const auto& item : list) {
        // The text is longer than "[" only after the first item, so 1, 4 and 7 give [1,4,7] and an
        // empty list gives []. Items go in bare, which suits numbers but not strings.
        text += fmt::format("{}{}", text.size() > 1 ? "," : "", item);
    }
    return text + "]";
}

std::string Packs(const PlayerData::List<std::string>& list) {
    std::string text = "[";
    for (const std::string& item : list) {
        text += fmt::format("{}{}", text.size() > 1 ? "," : "", engine::Json(item).ToString());
    }
    return text + "]";
}

} // namespace

ProgressWitness::ProgressWitness() {
    PlayerData::KivPlayerDataLoaded().Subscribe(this, &ProgressWitness::OnLoaded);
    engine::SaveFile::Committing().Subscribe(this, &ProgressWitness::OnCommitting);
}

std::string ProgressWitness::Describe(const char* moment) {
    const PlayerData& record = PlayerData::Instance();
    // Arguments fill the braces by position, so a new field needs its argument at the same place
    // in the list; doubled braces print as one.
    return fmt::format(
        R"({{"moment":"{}","coins":{},"level":{},"winsAtLevel":{},"wins":{},"matches":{},"hats":{},"uniforms":{},)"
        R"("balls":{},"fields":{},"packs":{},"hat":{},"uniform":{},"ball":{},"field":{},"pack":{},)"
        R"("upgrades":[{},{},{},{},{}],"team":{}}})",
        moment, record.CurrencyAmount(), record.Level(), record.WinCountAtCurrentLevel(), record.TotalWinCount(),
        record.PlayedMatchCount(), Items(record.UnlockedHats()), Items(record.UnlockedUniforms()),
        Items(record.UnlockedBalls()), Items(record.UnlockedFields()), Packs(record.UnlockedPacks()),
        record.CurrentHat(), record.CurrentUniform(), record.CurrentBall(), record.CurrentField(),
        engine::Json(record.CurrentPack()).ToString(), record.SpeedUpgradeLevel(), record.ShootingPowerUpgradeLevel(),
        record.AgilityUpgradeLevel(), record.StrengthUpgradeLevel(), record.IncomeUpgradeLevel(),
        engine::Json(record.PlayerTournamentTeam()).ToString());
}

void ProgressWitness::OnLoaded() {
    _loaded = true;
    std::string loaded;
    // `loaded` starts empty and so equals no values, which makes this first description go out
    // whatever the record holds.
    Tell(Describe("loaded"), loaded);
    // Nothing has changed since, nor been shown.
    _saving = _shown = loaded;
}

void ProgressWitness::OnCommitting() {
    if (_loaded) {
        Tell(Describe("saving"), _saving);
    }
}

void ProgressWitness::OnRendering() {
    if (_loaded) {
        _drawn.push_back(Describe("shown"));
    }
}

void ProgressWitness::OnPresented() {
    if (!_drawn.empty()) {
        // Moved out before the pop, which destroys the queue's own string.
        const std::string shown = std::move(_drawn.front());
        _drawn.pop_front();
        Tell(shown, _shown);
    }
}

// In {"moment":"saving","coins":5,...} the values start at the first comma, so the moment must
// stay first and hold no comma itself. `last` keeps a copy, because the view is good only as long
// as `text`.
void ProgressWitness::Tell(const std::string& text, std::string& last) {
    // Told only when the values, which follow the moment, have changed.
    const std::string_view values = std::string_view(text).substr(text.find(','));
    if (values != last) {
        last = values;
        engine::Service<services::CrashReporter>().SetCustomKey(std::string(kKey), text);
    }
}

} // namespace quendrix::app
