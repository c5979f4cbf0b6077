#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/collections/serializable_dictionary.h"

namespace quendrix::engine {
class Label;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// Moves an object to a place of its own for some languages.
class LocalizedObjectPositioner final : public engine::Component {
public:
    /// By language code in lower case.
    using PositionDictionary = foundation::SerializableDictionary<std::string, engine::Ref<engine::Object>>;

    void Describe(engine::Fields& fields) override;
    void Place() const;

private:
    void OnCreate() override;
    void OnEnable() override { Place(); }

    PositionDictionary _localizedPositions;
    engine::Ref<engine::Object> _originalPosition;
    engine::Ref<engine::Object> _object;
};

/// What one language changes about a label; whatever is left out stays as authored.
struct LocalizedTextParams {
    void Describe(engine::Fields& fields);

    std::optional<engine::Vec2> SizeDelta;
    std::optional<engine::Vec2> AnchoredPosition;
    std::optional<engine::Vec2> FontMinMax;
    std::optional<float> FontSize;
    std::optional<engine::Alignment> Alignment;
};

/// By exact language code.
using LocalizationParameters = foundation::SerializableDictionary<std::string, LocalizedTextParams>;

/// Fits the label of its object to the language. What it finds when first switched on counts as authored.
class LocalizedTextElement : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void AdjustTextElementForLocalization(const std::string& languageCode);
    virtual void ApplyParameters(const LocalizedTextParams& params);
    void SaveDefaultParameters();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLocalizationChanged();

    LocalizationParameters _localizationParameters;
    engine::Ref<engine::Label> _text;
    LocalizedTextParams _defaultParameters;
};

} // namespace quendrix::navigation
