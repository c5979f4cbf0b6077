#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quendrix::engine {
class Label;
class TextField;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// Lets the player edit the stored name in a text field.
class PlayerNameElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Puts `name` in the field: trimmed, in capitals, and without emoji or anything else beyond U+FFFF.
    void GetPlayerName(const std::string& name) const;
    /// Stores the field's text. One of fewer than three characters gives way to the stored name.
    void SavePlayerName() const;

private:
    void OnStart() override;
    void ShowPlaceholder() const;

    engine::Ref<engine::TextField> _playerName;
    engine::Ref<engine::Label> _placeholderText;
};

} // namespace quendrix::navigation
