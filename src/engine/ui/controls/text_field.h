#pragma once

#include <string>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/input/input.h"

namespace quendrix::engine {

class Graphic;
class Label;

/// One line of text that the player edits at its end. A click starts the editing; Enter, the back key or a press
/// elsewhere ends it.
class TextField final : public Selectable, public TextReceiver {
public:
    void Describe(Fields& fields) override;

    const std::string& Text() const { return _text; }
    /// Control characters are dropped, and so is whatever passes the character limit.
    void SetText(const std::string& text);
    bool IsEditing() const { return _editing; }

    /// Raised by every change, by the player or by code. A handler may set the text again.
    Event<const std::string&>& ValueChanged() { return _valueChanged; }
    Event<const std::string&>& EditEnded() { return _editEnded; }

private:
    void OnLoaded() override;
    void OnDisable() override;
    void OnClicked() override;
    void OnText(const std::string& text) override;
    void OnKey(Key key) override;
    void OnTypingEnded() override;

    void Show() const;
    Routine BlinkCaret();

    Ref<Label> _label;
    Ref<Graphic> _placeholder;
    Ref<Graphic> _caret;
    /// 0 for none.
    int _characterLimit = 0;

    std::string _text;
    bool _editing = false;
    RoutineHandle _blinking;
    Event<const std::string&> _valueChanged;
    Event<const std::string&> _editEnded;
};

} // namespace quendrix::engine
