#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_style.h"

namespace quendrix::engine {

struct PlacedText;
struct TextFrame;
class TextLayout;

/// Text in a rectangle, in any script. It wraps, and shrinks to fit. Nothing is shaped until it is drawn or measured.
///
///     Label: {style: button, term: Popups/Play, fontSize: 72}
///
/// Its fields are `text` or `term`, `richText`, and those of `TextStyle` and `Graphic`. It lets taps through.
class Label final : public Graphic {
public:
    Label();
    ~Label() override;

    void Describe(Fields& fields) override;

    /// With its tags; for a term, the translation.
    const std::string& Text() const;
    /// Replaces the term too, if there was one.
    void SetText(std::string text);
    const std::string& Term() const { return _term; }
    /// Shows the term's translation from now on, as the language and the shared parameters change. Those of a
    /// `LocalizationParamsManager` on the same object come first.
    void SetTerm(std::string term);
    /// Tags are read unless this is switched off, as it must be for what a player or a server wrote.
    void SetRichText(bool richText);

    float FontSize() const { return _style.fontSize; }
    void SetFontSize(float size);
    /// The range of `TextStyle::autoSize`.
    float MinFontSize() const { return _style.minFontSize; }
    float MaxFontSize() const { return _style.maxFontSize; }
    void SetFontSizeRange(float min, float max);
    engine::Alignment Alignment() const { return _style.align; }
    void SetAlignment(engine::Alignment alignment);
    const TextEffects& Effects() const { return _style.effects; }
    void SetOutlineColor(const engine::Color& color) { _style.effects.outlineColor = color; }
    void SetShadowColor(const engine::Color& color) { _style.effects.shadowColor = color; }

    /// The size at which the text is drawn, in the rectangle's units.
    float FittedFontSize() const;
    /// Even at its least size, the text leaves the rectangle or has a word cut in two.
    bool Overflows() const;
    /// The id of the <link> under a point of the screen, in pixels.
    std::optional<std::string> LinkAt(const Vec2& screenPoint) const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Paint(DrawList& list, const Rect& rect, const engine::Color& color) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void FollowTerm(bool follow);
    void Translate() const;
    void Show(std::string text) const;
    void Restyle() const;
    TextFrame FrameIn(const Rect& rect) const;
    const TextLayout& Shaped() const;
    const PlacedText& PlacedIn(const Rect& rect) const;

    TextStyle _style;
    bool _richText = true;
    std::string _term;
    /// Only a label that is switched on hears of changes; any other translates when it is asked.
    Token _following = Token::None;

    mutable std::string _text;
    mutable std::unique_ptr<TextLayout> _shaped;
    mutable std::unique_ptr<PlacedText> _placed;
    mutable Rect _placedIn;
};

} // namespace quendrix::engine
