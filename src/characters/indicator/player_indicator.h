#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quendrix::engine {
class Camera;
class Image;
class RectTransform;
} // namespace quendrix::engine

namespace quendrix::characters {

/// The part of `PlayerIndicator` that does not depend on the kind of character.
class IndicatorView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The marker over the head shows while the arrow does not: up the pitch it would cover it.
    void ToggleDirectionArrow(bool on);
    void HideMarker();
    void UpdateArrowDirection();
    /// A full bar is green.
    bool FullBar() const { return _fullBar; }
    void SetFullBar(bool full);

    engine::Image& FillBarImage() const { return *_fillBarImage; }
    /// Null for an indicator without an arrow.
    engine::RectTransform* DirectionArrow() const { return _directionArrow.Get(); }
    float ArrowRadius() const { return _arrowRadius; }

protected:
    /// Starts to follow the camera's heading and the two values below.
    void Show(engine::Camera& gameCam);

    /// 0..1.
    virtual float GetFillAmount() = 0;
    virtual engine::Vec3 GetForward() const = 0;

private:
    void OnLateUpdate() override;

    engine::Ref<engine::Image> _fillBarImage;
    engine::Ref<engine::Image> _arrowImage;
    engine::Ref<engine::Image> _arrowShadowImage;
    engine::SpritePtr _arrowBig;
    engine::SpritePtr _arrowSmall;
    engine::Ref<engine::RectTransform> _directionArrow;
    engine::Ref<engine::Object> _marker;

    float _arrowRadius = 0;
    engine::Ref<engine::Camera> _camera;
    engine::Quat _initialRotation = engine::kNoRotation;
    bool _fullBar = false;
};

/// The charge ring and the direction arrow on the ground under a character of type `T`.
template <class T>
class PlayerIndicator : public IndicatorView {
public:
    virtual void Initialize(engine::Camera& gameCam, T& character) {
        _character = &character;
        Show(gameCam);
    }

    T& Character() const { return *_character; }

private:
    engine::Ref<T> _character;
};

} // namespace quendrix::characters
