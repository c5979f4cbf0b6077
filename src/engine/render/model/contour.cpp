/*
 * Turns authored points into outlines with normals, paths in space and triangles. `ArcSteps`
 * decides from the tolerance how many straight pieces an arc gets, and rounding and bending both
 * rely on it. `RoundCorners` works in the plane and gives each point a normal, while `SmoothPath`
 * and `BendCorners` carry four numbers and blend the fourth along with the position. `Triangulate`
 * expects an anticlockwise outline, which `SignedArea` can tell beforehand.
 */
#include "engine/render/model/contour.h"

#include <numeric>

namespace quendrix::engine {
namespace {

constexpr float kGentleCornerDegrees = 32;

Vec2 RightOf(const Vec2& direction) {
    return Normalized(Vec2(direction.y, -direction.x));
}

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

void AppendCorner(Contour& contour, const Vec2& before, const Vec2& corner, const Vec2& after, float radius,
                  float tolerance) {
    const Vec2 in = RightOf(corner - before);
    const Vec2 out = RightOf(after - corner);
    const float turn = glm::degrees(std::atan2(Cross(in, out), glm::dot(in, out)));
    if (std::abs(turn) < kGentleCornerDegrees) {
        contour.push_back({corner, Normalized(in + out)});
        return;
    }
    const float slope = std::tan(glm::radians(std::abs(turn)) / 2);
    // A rounding uses up radius * slope of each leg and may take half of the shorter one, so that
    // neighbouring corners never overlap. At a right angle the slope is 1: legs of 4 and 6 cut a
    // radius of 5 down to 2.
    radius = std::min(radius, std::min(glm::distance(before, corner), glm::distance(corner, after)) / 2 / slope);
    if (radius < tolerance) {
        contour.insert(contour.end(), {{corner, in}, {corner, out}});
        return;
    }
    // The centre lies on the inside of the turn: against the normals for a left turn, along them
    // for a right one. The negative side then puts the arc's points back on the outline.
    const float side = turn > 0 ? radius : -radius;
    const Vec2 center = corner - Normalized(corner - before) * radius * slope - in * side;
    const float start = glm::degrees(std::atan2(in.y, in.x));
    const int steps = ArcSteps(radius, std::abs(turn), tolerance);
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Direction(start + turn * static_cast<float>(step) / static_cast<float>(steps));
        contour.push_back({center + normal * side, normal});
    }
}

bool IsEar(std::span<const Vec2> polygon, const std::vector<uint32_t>& left, const Vec2& a, const Vec2& b,
           const Vec2& c) {
    // A point on the edge of the triangle also blocks the ear. One in the same place as a corner
    // does not, so that an outline may touch itself there.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](uint32_t index) {
               const Vec2& p = polygon[index];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

} // namespace

int ArcSteps(float radius, float degrees, float tolerance) {
    constexpr float kFinestStep = 2 * kPi / 56;
    constexpr float kCoarsestStep = kPi / 2;
    // A piece that spans an angle s strays from its circle by about radius * s * s / 8, solved
    // here for s. With radius 1 and tolerance 0.01 a step is 0.283, so 90 degrees need 5.55 pieces
    // and get 6.
    const float step = Clamp(std::sqrt(8 * tolerance / std::max(radius, 1e-6F)), kFinestStep, kCoarsestStep);
    // An excess of up to a fifth of a piece is dropped: 5.1 pieces become 5.
    return std::max(1, CeilToInt(glm::radians(degrees) / step - 0.2F));
}

// Both ends are included, so `steps` must be at least 1, and one point more than that is added. A
// radius of 0 piles the points up in one place with their normals fanned out.
void AppendArc(Contour& contour, const Vec2& center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Direction(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        contour.push_back({center + normal * radius, normal});
    }
}

Contour RoundCorners(std::span<const Vec2> points, float radius, bool closed, float tolerance) {
    const size_t count = points.size();
    Contour contour;
    for (size_t i = 0; i < count; ++i) {
        const Vec2& before = points[(i + count - 1) % count];
        const Vec2& after = points[(i + 1) % count];
        if (closed || (i > 0 && i + 1 < count)) {
            AppendCorner(contour, before, points[i], after, radius, tolerance);
        } else {
            contour.push_back({points[i], RightOf(i == 0 ? after - points[i] : points[i] - before)});
        }
    }
    if (closed) {
        contour.push_back(contour.front());
    }
    return contour;
}

std::vector<Vec4> SmoothPath(std::span<const Vec4> points, bool closed, float tolerance) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    std::vector<Vec4> path;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec4 chord = at(i + 1) - at(i);
        const Vec4 leaving = (at(i + 1) - at(i - 1)) / 2.0F;
        const Vec4 arriving = (at(i + 2) - at(i)) / 2.0F;
        // An upper bound on how far the cubic strays from its chord; n pieces cut that by about n
        // squared. A bulge of 0.09 at a tolerance of 0.01 takes 3 pieces.
        const float bulge = (glm::length(leaving - chord) + glm::length(arriving - chord)) / 6;
        const int steps = Clamp(CeilToInt(std::sqrt(bulge / tolerance)), 1, 8);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            path.push_back(at(i) + t * (leaving + t * (3.0F * chord - 2.0F * leaving - arriving +
                                                       t * (leaving + arriving - 2.0F * chord))));
        }
    }
    if (!closed) {
        path.push_back(points.back());
    }
    return path;
}

std::vector<Vec4> BendCorners(std::span<const Vec4> points, float radius, bool closed, float tolerance) {
    const size_t count = points.size();
    std::vector<Vec4> path;
    for (size_t i = 0; i < count; ++i) {
        const Vec4& corner = points[i];
        const Vec4 back = points[(i + count - 1) % count] - corner;
        const Vec4 ahead = points[(i + 1) % count] - corner;
        const float turn = Angle(Vec3(-back), Vec3(ahead));
        if (turn < kGentleCornerDegrees || (!closed && (i == 0 || i + 1 == count))) {
            path.push_back(corner);
            continue;
        }
        // At most 0.49 of a leg, so that the bends at its two ends never meet: a radius of 6 on a
        // leg of 10 reaches 4.9.
        const auto reach = [&](const Vec4& leg) { return leg * std::min(radius / glm::length(Vec3(leg)), 0.49F); };
        const int steps = std::max(2, ArcSteps(radius, turn, tolerance));
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            path.push_back(corner + reach(back) * (1 - t) * (1 - t) + reach(ahead) * t * t);
        }
    }
    return path;
}

float SignedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    return twice / 2;
}

std::vector<uint32_t> Triangulate(std::span<const Vec2> polygon) {
    std::vector<uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<uint32_t> triangles;
    // A whole round without an ear means that what is left has no area.
    for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        i %= left.size();
        const uint32_t before = left[(i + left.size() - 1) % left.size()];
        const uint32_t after = left[(i + 1) % left.size()];
        if (IsEar(polygon, left, polygon[before], polygon[left[i]], polygon[after])) {
            triangles.insert(triangles.end(), {before, left[i], after});
            // The same i now names the next corner: a square 0, 1, 2, 3 is cut into 3, 0, 1 and
            // then 3, 1, 2.
            left.erase(left.begin() + static_cast<ptrdiff_t>(i));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    return triangles;
}

} // namespace quendrix::engine
