#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace quendrix::engine {

class Camera;

/// How a partly filled image grows: from the left, from the bottom, or clockwise from twelve o'clock.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite, sliced if it has a border, or with no sprite a flat colour.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const SpritePtr& Sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();
    float BorderScale() const { return _borderScale; }

    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }
    void Paint(DrawList& list, const Rect& rect, const engine::Color& color) const override;

private:
    Vec2 NativeSize() const;
    void PaintStraight(DrawList& list, const Rect& rect, const engine::Color& color) const;
    void PaintRadial(DrawList& list, const Rect& rect, const engine::Color& color) const;

    SpritePtr _sprite;
    float _borderScale = 1;
    bool _keepAspect = false;
    FillMethod _fill = FillMethod::Horizontal;
    float _fillAmount = 1;
    bool _fillReversed = false;
};

/// A whole texture, such as a camera's picture, or with no texture a flat colour.
class RawImage final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<engine::Texture>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<engine::Texture> texture) { _texture = std::move(texture); }

    void Paint(DrawList& list, const Rect& rect, const engine::Color& color) const override;

private:
    void OnLoaded() override;

    std::shared_ptr<engine::Texture> _texture;
    /// Authored in place of a texture: a camera that has a `textureSize`.
    Ref<Camera> _camera;
};

} // namespace quendrix::engine
