/*
 * Draws sprites, textures and flat colours, whole or partly filled. Image::Paint settles the
 * rectangle, then hands over to the straight or the radial painter. Both work in shares of that
 * rectangle, from 0 at the bottom left to 1 at the top right, and flip y for the texture, whose
 * rows run downwards.
 */
#include "engine/ui/image.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace quendrix::engine {
namespace {

/// The largest rectangle of the given shape in the middle of `room`.
Rect FitInside(const Rect& room, const Vec2& shape) {
    const Vec2 scales = room.Size() / shape;
    // The tighter axis decides: a 100 by 50 shape in a 200 by 200 room could grow by 2 or 4, so it
    // becomes 200 by 100.
    const Vec2 half = shape * std::min(scales.x, scales.y) / 2.0F;
    return {room.Center() - half, room.Center() + half};
}

Vec2 PointAt(const Rect& rect, const Vec2& share) {
    return rect.min + rect.Size() * share;
}

/// Where a clock's hand meets the edge of the unit square, after this share of a turn.
Vec2 HandTip(float turn) {
    const Vec2 direction(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
    // Dividing by the larger part stretches the direction to the edge: an eighth of a turn, about
    // (0.71, 0.71), becomes (0.5, 0.5), and the tip is the corner (1, 1).
    return Vec2(0.5F) + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("borderScale", _borderScale);
    fields.Optional("keepAspect", _keepAspect);
    fields.Optional("fill", _fill);
    fields.Optional("fillAmount", _fillAmount);
    fields.Optional("fillReversed", _fillReversed);
}

void Image::SetSprite(SpritePtr sprite) {
    const Vec2 before = NativeSize();
    _sprite = std::move(sprite);
    // The preferred size follows the sprite, so swapping sprites of equal size needs no new
    // layout.
    if (NativeSize() != before) {
        MarkLayoutDirty();
    }
}

void Image::SetNativeSize() {
    if (_sprite) {
        GetRectTransform().SetSize(NativeSize());
    }
}

Vec2 Image::NativeSize() const {
    return _sprite ? _sprite->Size() : Vec2(0);
}

void Image::Paint(DrawList& list, const Rect& rect, const engine::Color& color) const {
    if (_fillAmount <= 0) {
        return;
    }
    // Without a sprite the native size is zero, which FitInside would divide by.
    const Rect shown = _keepAspect && _sprite ? FitInside(rect, NativeSize()) : rect;
    // A full turn is simply the whole picture, and the straight painter also slices borders.
    if (_fill == FillMethod::Radial && _fillAmount < 1) {
        PaintRadial(list, shown, color);
    } else {
        PaintStraight(list, shown, color);
    }
}

void Image::PaintStraight(DrawList& list, const Rect& rect, const engine::Color& color) const {
    const Axis axis = _fill == FillMethod::Vertical ? AxisY : AxisX;
    Rect share{Vec2(0), Vec2(1)};
    // With 0.25 filled, this covers 0.75 to 1, and the other branch 0 to 0.25.
    if (_fillReversed) {
        share.min[axis] = 1 - _fillAmount;
    } else {
        share.max[axis] = _fillAmount;
    }
    const Rect filled{PointAt(rect, share.min), PointAt(rect, share.max)};

    if (!_sprite || _sprite->border == SpriteBorder()) {
        // Cuts the picture rather than squeezing it: filled upwards to 0.25, v runs from 0.75 to
        // 1, the texture's bottom quarter.
        const Rect uv{{share.min.x, 1 - share.max.y}, {share.max.x, 1 - share.min.y}};
        list.AddQuad(_sprite ? _sprite->texture.get() : nullptr, filled, color, uv);
    } else if (_fillAmount < 1) {
        // Slicing into the smaller rectangle would pull the far border in to the fill's edge, so
        // the full shape is clipped instead.
        list.PushClip(filled);
        list.AddSliced(*_sprite, rect, color, _borderScale);
        list.Pop();
    } else {
        list.AddSliced(*_sprite, rect, color, _borderScale);
    }
}

void Image::PaintRadial(DrawList& list, const Rect& rect, const engine::Color& color) const {
    std::vector<DrawVertex> fan;
    const auto add = [&](const Vec2& share) { fan.push_back({PointAt(rect, share), {share.x, 1 - share.y}, color}); };
    const float sense = _fillReversed ? -1 : 1;
    add(Vec2(0.5F));
    add(HandTip(0));
    // The square's corners, as shares of a turn. Each one passed needs its own vertex, or the edge
    // would cut across it: 0.5 filled has tips at 0, 0.125, 0.375 and 0.5, making three triangles
    // around the centre.
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
        if (corner < _fillAmount) {
            add(HandTip(sense * corner));
        }
    }
    add(HandTip(sense * _fillAmount));

    std::vector<uint32_t> indices;
    for (uint32_t tip = 2; tip < fan.size(); ++tip) {
        indices.insert(indices.end(), {0, tip - 1, tip});
    }
    list.AddTriangles(_sprite ? _sprite->texture.get() : nullptr, fan, indices);
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("texture", _texture);
    fields.Optional("camera", _camera);
}

void RawImage::OnLoaded() {
    Graphic::OnLoaded();
    // A camera replaces an authored texture, and its target is fetched once, here.
    if (_camera) {
        _texture = _camera->TargetTexture();
    }
}

void RawImage::Paint(DrawList& list, const Rect& rect, const engine::Color& color) const {
    list.AddQuad(_texture.get(), rect, color);
}

} // namespace quendrix::engine
