#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace quendrix::engine {

class Fields;

enum class KitShapeKind { Box, Sphere, Dome, Capsule, Cylinder, Cone, Torus, Lathe, Extrusion, Tube, Quad, Disc };

/// How a texture is laid on a shape: round it like a label (its middle at +z), or straight from +z or from above.
enum class TextureProjection { Around, Front, Top };

/// One solid of the kit, centred on the origin, with y as its axis. docs/art.md says which kind reads which field.
struct KitShape {
    KitShapeKind kind = KitShapeKind::Box;
    /// Of a box or a quad; a sphere or a dome is stretched by it.
    Vec3 size{1};
    float radius = 0.5F;
    float topRadius = 0.5F;
    float innerRadius = 0;
    float height = 1;
    float thickness = 0.1F;
    float round = 0;
    float bevel = 0;
    /// How much of the full turn is there, centred on +z.
    float arc = 360;
    /// A fixed number of sides, shaded flat. At 0 the shape is round.
    int sides = 0;
    /// Multiplies the tolerance, for shapes that come in hundreds.
    float coarseness = 1;
    /// Radius and height for a lathe, x and y for an extrusion, position and radius for a tube.
    std::vector<Vec4> points;
    bool smooth = false;
    bool closed = false;
    TextureProjection projection = TextureProjection::Around;

    /// Reads the fields of its `kind`, which must be set.
    void Describe(Fields& fields);
    /// Uses as few triangles as keep the surface within `tolerance` of the true one.
    Geometry Build(float tolerance) const;
};

} // namespace quendrix::engine
