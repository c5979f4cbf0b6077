#pragma once

#include "engine/scene/component.h"

namespace quendrix::engine {
class Image;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// Shows the one of up to three objects that suits the season. Christmas wins over Halloween.
class ThemeEnabler final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;

    engine::Ref<engine::Object> _newYearTransform;
    engine::Ref<engine::Object> _halloweenTransform;
    engine::Ref<engine::Object> _originalTransform;
};

/// A bulb that blinks, in game time.
class NewYear_LightbulbElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    engine::Routine Blink();

    float _initialDelay = 0;
    engine::Ref<engine::Image> _litBulbImage;
    float _interval = 3;
};

} // namespace quendrix::navigation
