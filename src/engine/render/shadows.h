#pragma once

#include <vector>

#include "engine/render/view.h"

namespace quendrix::engine {

/// Lays the triangles of every shadow of `view` on the ground, flattened along the sunlight, into `corners`: three
/// points a triangle, each its x and z, wound as a thing that is not mirrored winds its front faces, so that one draw
/// keeps the faces turned to the sun, which make up the whole of each shadow. `beat` is where cheering things are in
/// their jump, 0..1.
void LayShadows(const View& view, float beat, std::vector<Vec2>& corners);

} // namespace quendrix::engine
