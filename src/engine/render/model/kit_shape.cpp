/*
 * Builds the geometry of one shape. `Build` has a maker chosen by kind: round shapes turn a flat
 * profile about the y axis, while boxes, extrusions and tubes lay out rows of their own.
 * `AddSheet` joins the rows and drops triangles that collapse at a pole. Makers set normals as
 * they add vertices, since these decide the winding. The result is then stretched, given flat
 * texture coordinates and split into facets, each only where the shape asks for it.
 */
#include "engine/render/model/kit_shape.h"

#include <array>

#include "engine/render/model/contour.h"

namespace quendrix::engine {
namespace {

float Share(size_t part, size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

int SidesOf(const KitShape& shape, float radius, float tolerance) {
    // Without an authored count no side spans more than 72 degrees, so a full turn has at least 5
    // however coarse the tolerance, and a quarter at least 2.
    const int fewest = CeilToInt(shape.arc / 72);
    return shape.sides > 0 ? shape.sides : std::max(fewest, ArcSteps(radius, shape.arc, tolerance));
}

/// Turns a profile of (radius, height) points about the y axis.
Geometry Revolve(const KitShape& shape, const Contour& profile, float tolerance) {
    Rect extent{profile.front().position, profile.front().position};
    for (const ContourPoint& point : profile) {
        extent = {glm::min(extent.min, point.position), glm::max(extent.max, point.position)};
    }
    // A sphere's height changes little near its poles and a torus goes up and down again, so their
    // rows share out the texture by number instead of by height.
    const bool evenRows = shape.kind == KitShapeKind::Sphere || shape.kind == KitShapeKind::Torus;
    const int sides = SidesOf(shape, extent.max.x, tolerance);
    Geometry geometry;
    for (size_t row = 0; row < profile.size(); ++row) {
        const auto& [position, normal] = profile[row];
        const float v = evenRows ? Share(row, profile.size() - 1) : InverseLerp(extent.min.y, extent.max.y, position.y);
        for (int side = 0; side <= sides; ++side) {
            // The arc is centred on +z: for 180 degrees the angles run from -90 to 90.
            const float angle = glm::radians((Share(side, sides) - 0.5F) * shape.arc);
            const Vec3 out(-std::sin(angle), 0, std::cos(angle));
            geometry.Add(
                {out * position.x + kUp * position.y, out * normal.x + kUp * normal.y, {Share(side, sides), 1 - v}});
        }
    }
    geometry.AddSheet(0, sides + 1);
    return geometry;
}

std::vector<Vec2> FlatPoints(const KitShape& shape, bool closed, float tolerance) {
    const std::vector<Vec4> path = shape.smooth ? SmoothPath(shape.points, closed, tolerance) : shape.points;
    std::vector<Vec2> points(path.begin(), path.end());
    // Either direction may be authored; the outside must end up on the right.
    std::vector<Vec2> loop = points;
    // An open profile is closed along the axis to have an area. From (1, 0) up to (1, 2) it
    // becomes a loop of area +2 and stays; authored from the top down it gives -2 and is reversed.
    if (!closed) {
        loop.insert(loop.end(), {{0, points.back().y}, {0, points.front().y}});
    }
    if (SignedArea(loop) < 0) {
        std::ranges::reverse(points);
    }
    return points;
}

/// A smooth curve has no corners, however few points stand for it.
Contour ContourOf(const KitShape& shape, bool closed, float tolerance) {
    const std::vector<Vec2> points = FlatPoints(shape, closed, tolerance);
    Contour contour = RoundCorners(points, shape.smooth ? 0 : shape.round, closed, tolerance);
    // Even a radius of 0 leaves a turn of 32 degrees or more as two points with two normals;
    // giving both the mean makes the light run on across them.
    for (size_t i = 1; shape.smooth && i < contour.size(); ++i) {
        if (contour[i].position == contour[i - 1].position) {
            contour[i].normal = contour[i - 1].normal = Normalized(contour[i].normal + contour[i - 1].normal);
        }
    }
    return contour;
}

Contour ProfileOf(const KitShape& shape, float tolerance) {
    const float radius = shape.radius;
    const float half = shape.height / 2;
    const int quarter = ArcSteps(radius, 90, tolerance);
    Contour profile;
    switch (shape.kind) {
        case KitShapeKind::Sphere:
            AppendArc(profile, {}, radius, -90, 90, std::max(3, ArcSteps(radius, 180, tolerance)));
            return profile;
        case KitShapeKind::Dome:
            profile = {{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
            AppendArc(profile, {}, radius, 0, 90, std::max(2, quarter));
            return profile;
        case KitShapeKind::Capsule:
            // The sheet joins the two arcs by a straight wall. With radius 1 and height 4 the
            // lower centre is at -1; with height 1 it would be at 0.5 and is held at 0, so that
            // the two ends never pass each other.
            AppendArc(profile, {0, std::min(radius - half, 0.0F)}, radius, -90, 0, quarter);
            AppendArc(profile, {0, std::max(half - shape.topRadius, 0.0F)}, shape.topRadius, 0, 90, quarter);
            return profile;
        case KitShapeKind::Cylinder:
            return RoundCorners(std::array<Vec2, 4>{{{0, -half}, {radius, -half}, {shape.topRadius, half}, {0, half}}},
                                shape.round, false, tolerance);
        case KitShapeKind::Cone:
            return RoundCorners(std::array<Vec2, 3>{{{0, -half}, {radius, -half}, {0, half}}}, shape.round, false,
                                tolerance);
        case KitShapeKind::Torus:
            AppendArc(profile, {radius, 0}, shape.thickness / 2, -180, 180,
                      ArcSteps(shape.thickness / 2, 360, tolerance));
            return profile;
        case KitShapeKind::Disc: return {{{radius, 0}, {0, 1}}, {{shape.innerRadius, 0}, {0, 1}}};
        default: return ContourOf(shape, shape.closed, tolerance);
    }
}

void AddFace(Geometry& geometry, const Vec3& center, const Vec3& normal, const Vec3& across, const Vec3& along) {
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    for (const Vec3& corner : {-across - along, across - along, along - across, across + along}) {
        geometry.Add({center + corner, normal});
    }
    geometry.AddSheet(first, 2);
}

Geometry SharpBox(const Vec3& half) {
    const glm::mat3 axes(1);
    Geometry geometry;
    for (int axis = 0; axis < 3; ++axis) {
        // Each face gets four vertices of its own, so that the edges stay sharp.
        for (const Vec3& normal : {axes[axis], -axes[axis]}) {
            AddFace(geometry, normal * half, normal, axes[(axis + 1) % 3] * half, axes[(axis + 2) % 3] * half);
        }
    }
    return geometry;
}

/// A sphere whose eight octants have moved out to the corners.
Geometry Box(const KitShape& shape, float tolerance) {
    const Vec3 half = shape.size / 2.0F;
    const float radius = std::min({shape.round, half.x, half.y, half.z});
    if (radius < tolerance * 1.5F) {
        return SharpBox(half);
    }
    const Vec3 inner = half - radius;
    const int steps = ArcSteps(radius, 90, tolerance);
    Contour ring;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // Each corner adds steps + 1 points, so this counts corners: with 4 steps, 10 points mean
        // that two are done and the third starts at 180 degrees.
        const float from = 90 * Share(ring.size(), steps + 1);
        // With radius 0 the points stay on the inner corner; each row later moves them out along
        // their normals by its own amount.
        AppendArc(ring, corner * Vec2(inner.x, inner.z), 0, from, from + 90, steps);
    }
    ring.push_back(ring.front());
    Contour rows;
    // Here x is how far a row moves out and y is its height. The gap between the two arcs becomes
    // the upright walls.
    AppendArc(rows, {0, -inner.y}, radius, -90, 0, steps);
    AppendArc(rows, {0, inner.y}, radius, 0, 90, steps);

    Geometry geometry;
    for (const ContourPoint& row : rows) {
        for (const ContourPoint& column : ring) {
            const Vec2 flat = column.position + column.normal * row.position.x;
            geometry.Add({{flat.x, row.position.y, flat.y},
                          {column.normal.x * row.normal.x, row.normal.y, column.normal.y * row.normal.x}});
        }
    }
    geometry.AddSheet(0, ring.size());
    // The first and last rows do not move out at all, so what is still open is the inner
    // rectangle.
    for (const Vec3& normal : {kUp, -kUp}) {
        AddFace(geometry, normal * half, normal, kRight * inner, kForward * inner);
    }
    return geometry;
}

void AddCap(Geometry& geometry, const std::vector<Vec2>& polygon, float z) {
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    for (const Vec2& point : polygon) {
        geometry.Add({Vec3(point, z), z < 0 ? -kForward : kForward});
    }
    const std::vector<uint32_t> corners = Triangulate(polygon);
    for (size_t i = 0; i < corners.size(); i += 3) {
        geometry.AddTriangle(first + corners[i], first + corners[i + 1], first + corners[i + 2]);
    }
}

/// The contour is that of the two faces; a bevel swells outward from it, so that it can never fold over.
Geometry Extrusion(const KitShape& shape, float tolerance) {
    const Contour contour = ContourOf(shape, true, tolerance);
    const float half = shape.thickness / 2;
    // With thickness 0.2 a bevel of 0.5 becomes 0.1, and the side is a half circle.
    const float bevel = std::min(shape.bevel, half);
    Contour rows{{{bevel, -half}, {1, 0}}, {{bevel, half}, {1, 0}}};
    if (bevel > 0) {
        rows.clear();
        // Both arcs have x = 0 at the faces, so the sides meet the caps, which use the contour
        // itself.
        AppendArc(rows, {0, bevel - half}, bevel, -90, 0, ArcSteps(bevel, 90, tolerance));
        AppendArc(rows, {0, half - bevel}, bevel, 0, 90, ArcSteps(bevel, 90, tolerance));
    }
    Geometry geometry;
    for (const ContourPoint& row : rows) {
        for (const ContourPoint& point : contour) {
            geometry.Add({Vec3(point.position + point.normal * row.position.x, row.position.y),
                          Vec3(point.normal * row.normal.x, row.normal.y)});
        }
    }
    geometry.AddSheet(0, contour.size());

    std::vector<Vec2> face;
    for (const ContourPoint& point : contour) {
        // Sharp corners hold two points in one place, and the contour ends where it starts; the
        // cap takes each such place once.
        if (face.empty() ||
            std::min(glm::distance(point.position, face.back()), glm::distance(point.position, face.front())) > 1e-5F) {
            face.push_back(point.position);
        }
    }
    AddCap(geometry, face, -half);
    AddCap(geometry, face, half);
    return geometry;
}

float WidestRadius(const std::vector<Vec4>& path) {
    // The fourth number of a path point is the tube's radius there. The path must not be empty.
    return std::ranges::max(path, {}, [](const Vec4& point) { return point.w; }).w;
}

std::vector<Vec4> PathOf(const KitShape& shape, float tolerance) {
    if (shape.kind == KitShapeKind::Torus) {
        Contour arc;
        // Angles count from +x towards +z, so 90 centres the arc on +z as `Revolve` does: an arc
        // of 180 runs from 0 to 180.
        AppendArc(arc, {}, shape.radius, 90 - shape.arc / 2, 90 + shape.arc / 2,
                  SidesOf(shape, shape.radius, tolerance));
        std::vector<Vec4> path;
        for (const ContourPoint& point : arc) {
            path.emplace_back(point.position.x, 0, point.position.y, shape.thickness / 2);
        }
        return path;
    }
    // A bend tighter than the tube is thick would pinch it.
    const float bend = std::max(shape.round, 1.5F * WidestRadius(shape.points));
    return shape.smooth ? SmoothPath(shape.points, shape.closed, tolerance)
                        : BendCorners(shape.points, bend, shape.closed, tolerance);
}

Geometry Tube(const KitShape& shape, float tolerance) {
    const std::vector<Vec4> path = PathOf(shape, tolerance);
    const int count = static_cast<int>(path.size());
    const auto at = [&](int i) { return path[shape.closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    const float widest = WidestRadius(path);
    const int sides = shape.sides > 0 ? shape.sides : ArcSteps(widest, 360, tolerance);
    const int capSteps = shape.closed ? 0 : ArcSteps(widest, 90, tolerance);
    // A closed tube comes back to its first point as one more row, so that the sheet closes.
    const int last = shape.closed ? count : count - 1;

    Geometry geometry;
    Quat frame = kNoRotation;
    // Rows beyond an open path form its round ends: they stay at the end point while their normals
    // tilt. With 3 cap steps, row -3 tilts by -90 degrees and is the pole, row -1 by -30.
    for (int row = -capSteps; row <= last + capSteps; ++row) {
        const int i = Clamp(row, 0, last);
        const Vec3 along = Normalized(Normalized(Vec3(at(i + 1) - at(i))) + Normalized(Vec3(at(i) - at(i - 1))));
        // Each ring is turned as little as possible from the one before, so the tube does not twist.
        frame = FromToRotation(frame * kForward, along) * frame;
        // A closed tube has no cap steps, but its rows never leave 0..last either, so nothing is
        // divided by zero.
        const float tilt = row == i ? 0 : kPi / 2 * static_cast<float>(row - i) / static_cast<float>(capSteps);
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * kPi * Share(side, sides);
            const Vec3 normal = frame * Vec3(Vec2(std::cos(angle), std::sin(angle)) * std::cos(tilt), std::sin(tilt));
            geometry.Add({Vec3(at(i)) + normal * at(i).w, normal, {Share(side, sides), Share(i, last)}});
        }
    }
    geometry.AddSheet(0, sides + 1);
    return geometry;
}

Geometry Surface(const KitShape& shape, float tolerance) {
    switch (shape.kind) {
        case KitShapeKind::Box: return Box(shape, tolerance);
        case KitShapeKind::Extrusion: return Extrusion(shape, tolerance);
        case KitShapeKind::Tube: return Tube(shape, tolerance);
        case KitShapeKind::Torus:
            // A part of a ring needs ends.
            return shape.arc < 360 ? Tube(shape, tolerance) : Revolve(shape, ProfileOf(shape, tolerance), tolerance);
        case KitShapeKind::Quad: {
            Geometry geometry;
            AddFace(geometry, {}, kUp, kRight * shape.size / 2.0F, kForward * shape.size / 2.0F);
            return geometry;
        }
        default: return Revolve(shape, ProfileOf(shape, tolerance), tolerance);
    }
}

void Project(Geometry& geometry, TextureProjection projection) {
    const Bounds bounds = geometry.Extent();
    for (MeshVertex& vertex : geometry.vertices) {
        // A shape with no extent along an axis, such as a quad's height, would otherwise divide
        // zero by zero.
        const Vec3 share = (vertex.position - bounds.min) / glm::max(bounds.Size(), Vec3(1e-6F));
        vertex.uv =
            projection == TextureProjection::Front ? Vec2(1 - share.x, 1 - share.y) : Vec2(share.x, 1 - share.z);
    }
}

void Stretch(Geometry& geometry, const Vec3& scale) {
    for (MeshVertex& vertex : geometry.vertices) {
        vertex.position *= scale;
        // Dividing by the scale keeps normals square to the surface. On a sphere flattened to half
        // its height, (0, 0.71, 0.71) becomes (0, 0.89, 0.45). No part of the scale may be 0.
        vertex.normal = glm::normalize(vertex.normal / scale);
    }
}

Geometry Faceted(const Geometry& smooth) {
    Geometry faceted;
    for (const uint32_t index : smooth.indices) {
        // A vertex for each corner of each triangle shares nothing, so `SmoothNormals` gives it
        // the normal of its own face.
        faceted.indices.push_back(faceted.Add(smooth.vertices[index]));
    }
    faceted.SmoothNormals();
    return faceted;
}

} // namespace

Geometry KitShape::Build(float tolerance) const {
    Geometry geometry = Surface(*this, tolerance * coarseness);
    // For these two `size` is a scale on top of the radius. It is applied before the projection,
    // which measures the finished extent.
    if (kind == KitShapeKind::Sphere || kind == KitShapeKind::Dome) {
        Stretch(geometry, size);
    }
    if (projection != TextureProjection::Around) {
        Project(geometry, projection);
    }
    // Comes last, as it needs the final positions and copies the texture coordinates along.
    return sides > 0 ? Faceted(geometry) : geometry;
}

} // namespace quendrix::engine
