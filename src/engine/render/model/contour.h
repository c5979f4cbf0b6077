#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

/// Flat curves, from which the shape kit makes its solids. A `tolerance` is how far a straight piece may stray from
/// the curve it stands for.
namespace quendrix::engine {

/// The normal is to the right of the direction of travel: outward on an anticlockwise loop. A sharp corner is two
/// points in one place.
struct ContourPoint {
    Vec2 position;
    Vec2 normal;
};

using Contour = std::vector<ContourPoint>;

/// How many straight pieces an arc needs.
int ArcSteps(float radius, float degrees, float tolerance);

/// Anticlockwise from the angle `from` to the angle `to`, both measured from +x.
void AppendArc(Contour& contour, const Vec2& center, float radius, float from, float to, int steps);

/// Joins the points and rounds the corners by `radius`, or as much as fits. Gentle corners are shaded smooth.
/// A closed contour ends with its first point again.
Contour RoundCorners(std::span<const Vec2> points, float radius, bool closed, float tolerance);

/// A curve through all the points. A closed one does not repeat its first point.
std::vector<Vec4> SmoothPath(std::span<const Vec4> points, bool closed, float tolerance);

/// Replaces each corner by a bend that starts `radius` before it, or as far as fits.
std::vector<Vec4> BendCorners(std::span<const Vec4> points, float radius, bool closed, float tolerance);

/// Positive for an anticlockwise polygon.
float SignedArea(std::span<const Vec2> polygon);

/// Cuts an anticlockwise polygon, concave or not, into triangles: three indices each.
std::vector<uint32_t> Triangulate(std::span<const Vec2> polygon);

} // namespace quendrix::engine
