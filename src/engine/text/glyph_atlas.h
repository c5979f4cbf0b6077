#pragma once

#include <deque>
#include <map>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace quendrix::engine {

/// Where a glyph's distance field is kept.
struct AtlasGlyph {
    /// Null for a glyph without ink.
    const Texture* page = nullptr;
    /// The box around the ink, in em from the pen, and the same box on the page, in its texels. The field goes on
    /// around it.
    Rect ink;
    Rect uv;
};

/// Holds each glyph once, as a distance field, from which any size, weight and outline is cut with a sharp edge.
class GlyphAtlas {
public:
    /// The width of a page, and the height that it grows to as glyphs fill it. Texels keep their place as it grows.
    static constexpr int kPageSize = 1024;
    /// A new page's height. Most sessions hold a few dozen glyphs, a tenth of a full page.
    static constexpr int kFirstPageHeight = 128;
    static constexpr int kTexelsPerEm = 64;
    /// How far the field reaches beyond the ink, in texels. Inside it reaches only a third as far: nothing is thinned.
    static constexpr int kReach = 12;
    /// The field falls from 1 to 0 over this many texels. The glyph shader relies on it.
    static constexpr float kRange = 16;

    /// The field's value at `em` outside the ink.
    static constexpr float ValueAt(float em) { return (kReach - em * kTexelsPerEm) / kRange; }

    /// Adds the glyph when it is first asked for. What is returned lasts as long as the atlas.
    const AtlasGlyph& Find(const Face& face, unsigned glyph);

private:
    AtlasGlyph Add(const GlyphCoverage& coverage);
    /// Finds room on the last page, which may be a new one, and makes the page tall enough for it.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::deque<Texture> _pages;
    std::map<std::pair<const Face*, unsigned>, AtlasGlyph> _glyphs;
    glm::ivec2 _cursor;
    int _shelfHeight = 0;
};

} // namespace quendrix::engine
