#include "navigation/layout/localized_elements.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"

namespace quendrix::navigation {

using engine::Localization;

void LocalizedObjectPositioner::Describe(engine::Fields& fields) {
    fields.Required("localizedPositions", _localizedPositions);
    fields.Required("originalPosition", _originalPosition);
    fields.Required("object", _object);
}

void LocalizedObjectPositioner::OnCreate() {
    Localization::Changed().Subscribe(this, &LocalizedObjectPositioner::Place);
}

void LocalizedObjectPositioner::Place() const {
    const std::string code = engine::Culture::Invariant().ToLower(Localization::LanguageCode());
    _object->SetPosition(_localizedPositions.TryGetValue(code).value_or(_originalPosition)->Position());
}

void LocalizedTextParams::Describe(engine::Fields& fields) {
    fields.Optional("sizeDelta", SizeDelta);
    fields.Optional("anchoredPosition", AnchoredPosition);
    fields.Optional("fontMinMax", FontMinMax);
    fields.Optional("fontSize", FontSize);
    fields.Optional("alignment", Alignment);
}

void LocalizedTextElement::Describe(engine::Fields& fields) {
    fields.Required("localizationParameters", _localizationParameters);
}

void LocalizedTextElement::OnEnable() {
    if (!_text) {
        SaveDefaultParameters();
    }
    Localization::Changed().Subscribe(this, &LocalizedTextElement::OnLocalizationChanged);
    OnLocalizationChanged();
}

void LocalizedTextElement::OnDisable() {
    Localization::Changed().Unsubscribe(this, &LocalizedTextElement::OnLocalizationChanged);
}

void LocalizedTextElement::SaveDefaultParameters() {
    _text = GetComponent<engine::Label>();
    const engine::RectTransform& rect = _text->GetRectTransform();
    _defaultParameters = {.SizeDelta = rect.SizeDelta(),
                          .AnchoredPosition = rect.AnchoredPosition(),
                          .FontMinMax = engine::Vec2(_text->MinFontSize(), _text->MaxFontSize()),
                          .FontSize = _text->FontSize(),
                          .Alignment = _text->Alignment()};
}

void LocalizedTextElement::OnLocalizationChanged() {
    AdjustTextElementForLocalization(Localization::LanguageCode());
}

void LocalizedTextElement::AdjustTextElementForLocalization(const std::string& languageCode) {
    ApplyParameters(_localizationParameters.TryGetValue(languageCode).value_or(_defaultParameters));
}

void LocalizedTextElement::ApplyParameters(const LocalizedTextParams& params) {
    const auto pick = [&](auto member) { return (params.*member).value_or((_defaultParameters.*member).value()); };
    engine::RectTransform& rect = _text->GetRectTransform();
    _text->SetFontSize(pick(&LocalizedTextParams::FontSize));
    rect.SetAnchoredPosition(pick(&LocalizedTextParams::AnchoredPosition));
    rect.SetSizeDelta(pick(&LocalizedTextParams::SizeDelta));
    const engine::Vec2 range = pick(&LocalizedTextParams::FontMinMax);
    _text->SetFontSizeRange(range.x, range.y);
    _text->SetAlignment(pick(&LocalizedTextParams::Alignment));
}

} // namespace quendrix::navigation
