#pragma once

#include <vector>

#include "engine/render/view.h"

namespace quendrix::engine {

/// The shadows of a view, laid on the ground along the sunlight, as one list of triangles: each point its x and z.
struct LaidShadows {
    std::vector<Vec2> points;
    /// Three of `points` a triangle, each wound as a thing that is not mirrored winds its front faces. Only the faces
    /// turned to the sun, which make up the whole of each shadow, are listed.
    std::vector<uint32_t> indices;

    bool Empty() const { return indices.empty(); }
};

/// Lays every shadow of `view` into `laid`, which it empties first. `beat` is where cheering things are in their
/// jump, 0..1.
void LayShadows(const View& view, float beat, LaidShadows& laid);

} // namespace quendrix::engine
