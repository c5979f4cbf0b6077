/*
 * Reads a text style from data, optionally on top of a named shared style, and checks that the
 * style and font names exist.
 */
#include "engine/ui/text_style.h"

#include "engine/assets/assets.h"

namespace quendrix::engine {

void TextStyle::Describe(Fields& fields) {
    if (const std::optional<Field> name = fields.Take("style")) {
        const DataNode* base = Assets::Data("text/styles").Find(name->Text());
        if (base == nullptr) {
            // Reported against the field itself, with the unknown name in the message.
            name->Fail("there is no text style '" + name->Text() + "'");
        }
        *this = *Assets::LoadShared<TextStyle>(Field{base});
    }
    if (const std::optional<Field> name = fields.Take("font")) {
        font = name->Text();
        if (Assets::Data("text/fonts").Find(font) == nullptr) {
            name->Fail("there is no font '" + font + "'");
        }
    }
    fields.Optional("fontSize", fontSize);
    fields.Optional("autoSize", autoSize);
    fields.Optional("minFontSize", minFontSize);
    fields.Optional("maxFontSize", maxFontSize);
    fields.Optional("sizeScale", sizeScale);
    fields.Optional("align", align);
    fields.Optional("wrap", wrap);
    fields.Optional("lineSpacing", lineSpacing);
    fields.Optional("color", color);
    fields.Optional("outline", effects.outline);
    fields.Optional("outlineColor", effects.outlineColor);
    fields.Optional("shadow", effects.shadow);
    fields.Optional("shadowColor", effects.shadowColor);
}

} // namespace quendrix::engine
