#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace quendrix::engine {

struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    /// Only for glyphs: the distance value at which the shape ends, and the extra width of its fade.
    Vec2 edge;
};

/// How one layer of a text is cut from a signed distance field (Gray; higher inside, see GlyphAtlas).
/// An outline is the same glyphs drawn first with a lower `edge`; a shadow is drawn before that, moved and softer.
struct GlyphStyle {
    Color color;
    float edge = 0.5F;
    /// In distance values. At 0 the edge fades over one screen pixel.
    float softness = 0;
};

/// A sprite whose alpha cuts out what is drawn.
struct DrawMask {
    const Sprite* sprite = nullptr;
    Rect rect;
    /// The sprite's border as drawn, in the units of `rect`.
    SpriteBorder border;
    /// From the list's space to the space of `rect`.
    glm::mat3 fromList{1};

    bool operator==(const DrawMask&) const = default;
};

/// A run of triangles that is drawn in one call.
struct DrawBatch {
    /// Null for flat colour. A Gray texture is drawn as glyphs.
    const Texture* texture = nullptr;
    std::optional<Rect> clip;
    std::optional<DrawMask> mask;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// Places a list in the scene, where cameras see it, instead of over the screen.
struct WorldPlacement {
    Mat4 toWorld{1};
    int layer = 0;
    /// Drawn over the scene instead of being hidden by what is nearer.
    bool onTop = false;
};

/// Flat shapes, painted in the order they were added. The list's space is screen pixels, y upward, unless it has a
/// `world` placement. It lives for one frame and only borrows its sprites and textures.
///
/// In a `uv` rectangle, `min` is the top left corner in the texture.
class DrawList {
public:
    static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

    std::optional<WorldPlacement> world;

    /// Takes everything added from now on, clips and masks too, into the list's space. Depth is dropped.
    void SetTransform(const Mat4& transform);

    void AddQuad(const Texture* texture, const Rect& rect, const Color& color, const Rect& uv = kWholeTexture);
    /// Stretches the middle and keeps the border, times `borderScale`; a border too wide for `rect` shrinks to fit.
    void AddSliced(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale = 1);
    void AddGlyph(const Texture& atlas, const Rect& rect, const Rect& uv, const GlyphStyle& style);
    /// Either winding is drawn. Indices count from the first of `vertices`.
    void AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices);

    /// Until the matching Pop, draws only inside `rect` (its bounding box, if turned) and the clips around it.
    void PushClip(const Rect& rect);
    /// Like PushClip, and also cuts by the sprite's alpha, sliced as by AddSliced. Of nested masks, the outer ones cut
    /// by their rectangles only.
    void PushMask(const Sprite& sprite, const Rect& rect, float borderScale = 1);
    void Pop();

    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<DrawBatch>& Batches() const { return _batches; }
    /// The batches' indices in the order in which to draw them: those that read the same texture and mask come
    /// together wherever no batch between them overlaps them, and each batch still follows every earlier one that it
    /// overlaps, so the picture is the same. A renderer keeps a copy of its state for each draw that follows a change
    /// of texture or mask, and the interface's labels and pictures would otherwise take turns.
    std::vector<uint32_t> DrawOrder() const;
    /// Whether one quad hides all of `area`, in the list's space: upright, of an opaque colour and of a texture known
    /// to be opaque, if any, and cut by no clip or mask.
    bool Hides(const Rect& area) const;

private:
    struct Cut {
        std::optional<Rect> clip;
        std::optional<DrawMask> mask;
    };

    void AddCorners(const Texture* texture, const Rect& rect, const Rect& uv, const Color& color, const Vec2& edge);
    Vec2 ToList(const Vec2& point) const { return _transform * Vec3(point, 1); }
    Rect ToList(const Rect& rect) const;

    glm::mat3 _transform{1};
    std::vector<Cut> _cuts{Cut{}};
    std::vector<DrawVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<DrawBatch> _batches;
    /// The rectangles of the quads that hide what lies behind them.
    std::vector<Rect> _opaque;
};

} // namespace quendrix::engine
