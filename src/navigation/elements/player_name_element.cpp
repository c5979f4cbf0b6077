#include "navigation/elements/player_name_element.h"

#include "engine/text/localization.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/label.h"
#include "engine/values/strings.h"
#include "stats/player_stats.h"

namespace quendrix::navigation {
namespace {

using stats::PlayerStats;

constexpr const char* kNameStat = "PlayerName";
constexpr std::size_t kShortestName = 3;

std::string StoredName() {
    return PlayerStats::Get<std::string>(kNameStat);
}

} // namespace

void PlayerNameElement::Describe(engine::Fields& fields) {
    fields.Required("playerName", _playerName);
    fields.Required("placeholderText", _placeholderText);
}

void PlayerNameElement::OnStart() {
    _playerName->SetText(StoredName());
    _playerName->ValueChanged().Subscribe(this, &PlayerNameElement::GetPlayerName);
    _playerName->EditEnded().Subscribe(this, &PlayerNameElement::SavePlayerName);
    PlayerStats::Stat(kNameStat).Changed().Subscribe(this, &PlayerNameElement::ShowPlaceholder);
    ShowPlaceholder();
}

void PlayerNameElement::ShowPlaceholder() const {
    _placeholderText->SetText(StoredName());
}

void PlayerNameElement::GetPlayerName(const std::string& name) const {
    std::u32string characters = engine::DecodeUtf8(name);
    std::erase_if(characters, [](char32_t character) { return character > 0xFFFF; });
    _playerName->SetText(engine::Localization::CurrentCulture().ToUpper(engine::Trim(engine::EncodeUtf8(characters))));
}

void PlayerNameElement::SavePlayerName() const {
    if (engine::Utf8Length(_playerName->Text()) < kShortestName) {
        _playerName->SetText(StoredName());
    } else {
        PlayerStats::Set(kNameStat, _playerName->Text());
        PlayerStats::RequestSave();
    }
}

} // namespace quendrix::navigation
