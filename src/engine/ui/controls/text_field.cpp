/*
 * Keeps a line of text and edits it as Input's text receiver. A click registers the field; typed
 * text and backspace both go through SetText, which filters, shows and announces. Giving up the
 * receiver, for whatever reason, comes back as OnTypingEnded, which winds the editing up.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/ui/label.h"
#include "engine/values/strings.h"

namespace quendrix::engine {
namespace {

constexpr double kBlinkSeconds = 0.5;

} // namespace

void TextField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Required("label", _label);
    fields.Optional("placeholder", _placeholder);
    fields.Optional("caret", _caret);
    fields.Optional("characterLimit", _characterLimit);
}

void TextField::SetText(const std::string& text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    // Counted in code points, not bytes, so no character is cut in half: a limit of 2 makes "éab"
    // into "éa", which is three bytes.
    if (_characterLimit > 0 && std::ssize(characters) > _characterLimit) {
        characters.resize(_characterLimit);
    }
    const std::string accepted = EncodeUtf8(characters);
    if (std::exchange(_text, accepted) != accepted) {
        Show();
        // Handlers get the local copy, which stays as it is if one of them sets the text again.
        _valueChanged.Raise(accepted);
    }
}

void TextField::OnLoaded() {
    Selectable::OnLoaded();
    _label->SetRichText(false);
    Show();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    if (_editing) {
        Input::SetTextReceiver(nullptr);
    }
}

void TextField::OnClicked() {
    Input::SetTextReceiver(this);
    _editing = true;
    Show();
    // A click during editing finds the caret already blinking; it starts afresh from shown.
    _blinking.Stop();
    if (_caret) {
        _blinking = StartRoutine(BlinkCaret());
    }
}

void TextField::OnText(const std::string& text) {
    SetText(_text + text);
}

void TextField::OnKey(Key key) {
    if (key == Key::Backspace && !_text.empty()) {
        // Takes off a whole character, however many bytes it has.
        SetText(Utf8Prefix(_text, Utf8Length(_text) - 1));
    } else if (key == Key::Enter || key == Key::Back) {
        Input::SetTextReceiver(nullptr);
    }
}

void TextField::OnTypingEnded() {
    _editing = false;
    _blinking.Stop();
    Show();
    _editEnded.Raise(std::string(_text));
}

void TextField::Show() const {
    _label->SetText(_text);
    if (_placeholder) {
        _placeholder->SetEnabled(_text.empty() && !_editing);
    }
    if (_caret) {
        _caret->SetEnabled(_editing);
    }
}

Routine TextField::BlinkCaret() {
    while (true) {
        co_await WaitForRealSeconds(kBlinkSeconds);
        _caret->SetEnabled(!_caret->IsEnabled());
    }
}

} // namespace quendrix::engine
