/*
 * Shows a text or a translated term through two cached stages: the string is shaped into a
 * TextLayout, and that is placed in a rectangle as PlacedText. Setters drop the stages that their
 * change affects, and the next measuring or drawing builds them again. A label that is switched on
 * subscribes to text changes, while any other translates when its text is read.
 */
#include "engine/ui/label.h"

#include "engine/core/state.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/localization_params_manager.h"
#include "engine/text/text_painter.h"

namespace quendrix::engine {

Label::Label() {
    SetBlocksTaps(false);
}

// Defined here because the header only forward-declares what the unique pointers own, and deleting
// that needs the full types.
Label::~Label() = default;

void Label::Describe(Fields& fields) {
    _style.Describe(fields);
    SetColor(_style.color);
    Graphic::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("term", _term);
    fields.Optional("richText", _richText);
}

const std::string& Label::Text() const {
    if (!_term.empty() && _following == Token::None) {
        Translate();
    }
    return _text;
}

void Label::SetText(std::string text) {
    // If the term stayed, Text would translate it over the new text once the label no longer
    // follows it.
    _term.clear();
    FollowTerm(false);
    Show(std::move(text));
}

void Label::SetTerm(std::string term) {
    _term = std::move(term);
    if (_term.empty()) {
        SetText({});
    } else {
        FollowTerm(IsActiveAndEnabled());
    }
}

void Label::SetRichText(bool richText) {
    if (std::exchange(_richText, richText) != richText) {
        _shaped.reset();
        Restyle();
    }
}

void Label::SetFontSize(float size) {
    if (std::exchange(_style.fontSize, size) != size) {
        Restyle();
    }
}

void Label::SetFontSizeRange(float min, float max) {
    _style.minFontSize = min;
    _style.maxFontSize = max;
    Restyle();
}

void Label::SetAlignment(engine::Alignment alignment) {
    _style.align = alignment;
    _placed.reset();
}

float Label::FittedFontSize() const {
    return PlacedIn(GetRectTransform().LocalRect()).size;
}

bool Label::Overflows() const {
    return PlacedIn(GetRectTransform().LocalRect()).overflows;
}

std::optional<std::string> Label::LinkAt(const Vec2& screenPoint) const {
    const Vec2 point = GetRectTransform().ScreenToLocal(screenPoint);
    for (const PlacedLink& link : PlacedIn(GetRectTransform().LocalRect()).links) {
        if (link.area.Contains(point)) {
            return link.id;
        }
    }
    return std::nullopt;
}

float Label::PreferredWidth() const {
    // The empty rectangle keeps the current width out of the answer. PreferredHeight passes the
    // real one, so it needs the width settled first.
    return Shaped().PreferredWidth(FrameIn({}));
}

float Label::PreferredHeight() const {
    return Shaped().PreferredHeight(FrameIn(GetRectTransform().LocalRect()));
}

void Label::Paint(DrawList& list, const Rect& rect, const engine::Color& color) const {
    PaintText(PlacedIn(rect), color, _style.effects, State<GlyphAtlas>(), list);
}

void Label::OnEnable() {
    // Following translates at once, which catches up with changes missed while the label was off.
    FollowTerm(!_term.empty());
    MarkLayoutDirty();
}

void Label::OnDisable() {
    FollowTerm(false);
}

void Label::FollowTerm(bool follow) {
    if (follow) {
        if (_following == Token::None) {
            _following = Localization::TextsChanged().Subscribe(this, &Label::Translate);
        }
        Translate();
    } else if (_following != Token::None) {
        Localization::TextsChanged().Unsubscribe(std::exchange(_following, Token::None));
    }
}

void Label::Translate() const {
    const auto* holder = GetComponent<LocalizationParamsManager>();
    Show(holder != nullptr ? Localization::Translate(_term, holder->Parameters()) : Localization::Translate(_term));
}

void Label::Show(std::string text) const {
    // Counters and timers write every frame, and mostly what is already there.
    if (text != _text) {
        _text = std::move(text);
        _shaped.reset();
        Restyle();
    }
}

void Label::Restyle() const {
    _placed.reset();
    MarkLayoutDirty();
}

TextFrame Label::FrameIn(const Rect& rect) const {
    // With autoSize, a minimum of 18 and a maximum of 72, the text starts at 72 and its least
    // share is 18 / 72 = 0.25. Without autoSize, or with a minimum not below the largest size, the
    // share is 1.
    const float largest = _style.autoSize && _style.maxFontSize > 0 ? _style.maxFontSize : _style.fontSize;
    return {.box = rect,
            .alignment = AlignmentPoint(_style.align),
            .sizing = {largest, _style.sizeScale},
            .leastShare = _style.autoSize && _style.minFontSize < largest ? _style.minFontSize / largest : 1,
            .lineSpacing = _style.lineSpacing,
            .wrap = _style.wrap};
}

const TextLayout& Label::Shaped() const {
    // Read before the cache is tested, since reading may translate, and a changed text resets the
    // shape.
    const std::string& text = Text();
    if (!_shaped) {
        _shaped = std::make_unique<TextLayout>(_richText ? RichText::Parse(text) : RichText::Plain(text),
                                               Font::Load(_style.font));
    }
    return *_shaped;
}

const PlacedText& Label::PlacedIn(const Rect& rect) const {
    // Comes before the test for the same reason: a new translation drops the placement too. One
    // placement is kept, so asking with another rectangle replaces it and ends references to the
    // old one.
    const TextLayout& shaped = Shaped();
    if (!_placed || rect != _placedIn) {
        _placed = std::make_unique<PlacedText>(shaped.Place(FrameIn(rect)));
        _placedIn = rect;
    }
    return *_placed;
}

} // namespace quendrix::engine
