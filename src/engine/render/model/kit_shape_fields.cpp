/*
 * Fills a shape from described fields, where the kind already set decides which names are looked
 * for. Plain values are read first, because the helpers for points and ellipsoids may fall back on
 * or replace the radius. The texture projection is chosen last, from the kind, unless one is
 * given.
 */
#include "engine/assets/fields.h"
#include "engine/render/model/kit_shape.h"

namespace quendrix::engine {
namespace {

using enum KitShapeKind;

void ReadPoints(KitShape& shape, Fields& fields) {
    const std::optional<Field> points = fields.Take("points");
    // An outline needs three corners to enclose an area; a profile or a path needs two.
    const size_t fewest = shape.kind == Extrusion ? 3 : 2;
    if (!points || points->Items().size() < fewest) {
        fields.Fail("this shape needs more 'points'");
    }
    for (const Field& point : points->Items()) {
        if (shape.kind != Tube) {
            shape.points.emplace_back(point.As<Vec2>(), 0, 0);
        } else {
            // A fourth number is the tube's radius at that point. Without it the shape's own is
            // used, so "radius" must be read before the points.
            shape.points.push_back(point.Items().size() == 4 ? point.As<Vec4>() : Vec4(point.As<Vec3>(), shape.radius));
        }
    }
    fields.Optional("smooth", shape.smooth);
}

/// `size` is that of the whole solid, where `radius` is not given.
void ReadEllipsoid(KitShape& shape, Fields& fields) {
    if (Vec3 size; fields.Optional("size", size)) {
        // A dome is half a ball, so its whole height is one radius: a size of 2, 1, 2 gives radii
        // of 1, 1, 1.
        const Vec3 radii = size * Vec3(0.5F, shape.kind == Dome ? 1 : 0.5F, 0.5F);
        shape.radius = std::max({radii.x, radii.y, radii.z});
        // Stretches relative to the largest radius: radii of 1, 0.5, 0.5 become radius 1 and size
        // 1, 0.5, 0.5.
        shape.size = radii / shape.radius;
    }
}

} // namespace

void KitShape::Describe(Fields& fields) {
    const auto is = [&](auto... kinds) { return ((kind == kinds) || ...); };
    const auto read = [&](bool applies, std::string_view name, auto& value) {
        if (applies) {
            fields.Optional(name, value);
        }
    };
    const bool turned = !is(Box, Quad, Extrusion, Tube);

    read(!is(Box, Quad, Extrusion, Lathe), "radius", radius);
    // Between the two reads, so that a cylinder given only a radius of 2 is as wide at its top.
    topRadius = radius;
    read(is(Cylinder, Capsule), "topRadius", topRadius);
    read(is(Disc), "innerRadius", innerRadius);
    read(is(Cylinder, Capsule, Cone), "height", height);
    read(is(Torus, Extrusion), "thickness", thickness);
    read(is(Box, Cylinder, Cone, Lathe, Extrusion, Tube), "round", round);
    read(is(Extrusion), "bevel", bevel);
    read(turned, "arc", arc);
    read(turned || is(Tube), "sides", sides);
    read(is(Lathe, Tube), "closed", closed);
    read(is(Box), "size", size);
    if (is(Sphere, Dome)) {
        ReadEllipsoid(*this, fields);
    } else if (is(Lathe, Extrusion, Tube)) {
        ReadPoints(*this, fields);
    } else if (Vec2 flat; is(Quad) && fields.Optional("size", flat)) {
        // Two numbers give width and depth, as a quad lies flat: 4, 2 becomes 4, 0, 2.
        size = {flat.x, 0, flat.y};
    }

    if (is(Quad, Disc)) {
        projection = TextureProjection::Top;
    } else if (is(Box, Extrusion)) {
        projection = TextureProjection::Front;
    }
    fields.Optional("projection", projection);
    fields.Optional("coarseness", coarseness);
}

} // namespace quendrix::engine
