#include "engine/text/text_painter.h"

#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"

namespace quendrix::engine {
namespace {

constexpr float kReach = float{GlyphAtlas::kReach} / GlyphAtlas::kTexelsPerEm;
/// Room beyond a shape for its edge to fade in, in em: half a pixel of the smallest readable text.
constexpr float kFadeRoom = 0.045F;

struct Layer {
    /// In em.
    float swell = 0;
    Vec2 offset;
    Color color;
    bool takesTagColors = false;

    Color ColorFor(const std::optional<Color>& tagged) const {
        if (!tagged) {
            return color;
        }
        return (takesTagColors ? *tagged : color).WithAlpha(tagged->a * color.a);
    }
};

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

void PaintLayer(const PlacedText& text, const Layer& layer, GlyphAtlas& atlas, DrawList& list) {
    for (const PlacedGlyph& glyph : text.glyphs) {
        const AtlasGlyph& stored = atlas.Find(*glyph.face.face, glyph.index);
        if (stored.page == nullptr) {
            continue;
        }
        // The quad is no larger than this layer needs: on a software renderer its area is its cost.
        const float margin = std::min(glyph.face.weight + layer.swell + kFadeRoom, kReach);
        const Rect area = Grown(stored.ink, margin);
        const Vec2 pen = glyph.pen + layer.offset * glyph.size;
        list.AddGlyph(*stored.page, {pen + area.min * glyph.size, pen + area.max * glyph.size},
                      Grown(stored.uv, margin * GlyphAtlas::kTexelsPerEm),
                      {.color = layer.ColorFor(glyph.color), .edge = GlyphAtlas::ValueAt(margin - kFadeRoom)});
    }
    for (const PlacedUnderline& line : text.underlines) {
        const Vec2 shift = layer.offset * line.size;
        list.AddQuad(nullptr, Grown({line.area.min + shift, line.area.max + shift}, layer.swell * line.size),
                     layer.ColorFor(line.color));
    }
}

} // namespace

void PaintText(const PlacedText& text, const Color& color, const TextEffects& effects, GlyphAtlas& atlas,
               DrawList& list) {
    // The dark layers lie under the letters and overlap, so in a fade they must go sooner or the text turns muddy.
    const Color fade = kWhite.WithAlpha(color.a * color.a);
    if (effects.shadow != Vec2(0)) {
        PaintLayer(text, {effects.outline, effects.shadow, effects.shadowColor * fade}, atlas, list);
    }
    if (effects.outline > 0) {
        PaintLayer(text, {.swell = effects.outline, .color = effects.outlineColor * fade}, atlas, list);
    }
    PaintLayer(text, {.color = color, .takesTagColors = true}, atlas, list);
}

} // namespace quendrix::engine
