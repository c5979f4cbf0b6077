#pragma once

#include "engine/text/text_effects.h"
#include "engine/text/text_layout.h"

namespace quendrix::engine {

class DrawList;
class GlyphAtlas;

/// Paints the shadow, the outline and the letters, each over the whole text before the next, so that no outline cuts
/// into a neighbouring letter. The alpha of `color` fades all three.
void PaintText(const PlacedText& text, const Color& color, const TextEffects& effects, GlyphAtlas& atlas,
               DrawList& list);

} // namespace quendrix::engine
