/*
 * Builds triangle geometry and measures it. Vertices go in first and are then joined by index, one
 * triangle at a time or as a sheet of rows; each triangle is wound by the normals its corners
 * already have, so these must be set beforehand. `SmoothNormals` works the other way and takes the
 * normals from the winding.
 */
#include "engine/render/mesh.h"

namespace quendrix::engine {
namespace {

// Left at its full length, twice the triangle's area: `AddTriangle` tests it for an area, and
// `SmoothNormals` lets it weigh large faces more.
Vec3 FaceNormal(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    return glm::cross(b.position - a.position, c.position - a.position);
}

} // namespace

void Mesh::KeepOutlineOf(const Geometry& geometry) const {
    auto outline = std::make_shared<Outline>();
    outline->points.reserve(geometry.vertices.size());
    for (const MeshVertex& vertex : geometry.vertices) {
        outline->points.push_back({vertex.position, vertex.hop});
    }
    outline->indices = geometry.indices;
    _outline = std::move(outline);
}

uint32_t Geometry::Add(const MeshVertex& vertex) {
    vertices.push_back(vertex);
    return vertices.size() - 1;
}

void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 face = FaceNormal(vertices[a], vertices[b], vertices[c]);
    if (SqrMagnitude(face) < 1e-13F) {
        return;
    }
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) {
        std::swap(b, c);
    }
    indices.insert(indices.end(), {a, b, c});
}

void Geometry::AddSheet(uint32_t first, uint32_t columns) {
    // Runs to the last vertex there is, so nothing else may be added between the sheet's rows and
    // this call. Six vertices in columns of three give one strip of two quads.
    for (uint32_t row = first; row + columns < vertices.size(); row += columns) {
        for (uint32_t corner = row; corner + 1 < row + columns; ++corner) {
            AddTriangle(corner, corner + 1, corner + columns);
            AddTriangle(corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

void Geometry::SmoothNormals() {
    for (MeshVertex& vertex : vertices) {
        vertex.normal = {};
    }
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 face = FaceNormal(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
        for (size_t corner = i; corner < i + 3; ++corner) {
            vertices[indices[corner]].normal += face;
        }
    }
    for (MeshVertex& vertex : vertices) {
        // A vertex that no triangle uses has a zero sum, which cannot be normalised.
        vertex.normal = SqrMagnitude(vertex.normal) > 0 ? glm::normalize(vertex.normal) : kUp;
    }
}

Bounds Geometry::Extent() const {
    if (vertices.empty()) {
        return {};
    }
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const MeshVertex& vertex : vertices) {
        bounds.Encapsulate(vertex.position);
    }
    return bounds;
}

Bounds Transformed(const Bounds& bounds, const Mat4& transform) {
    const Vec3 size = bounds.Size();
    return Bounds::Around(
        transform * Vec4(bounds.Center(), 1),
        glm::abs(transform[0]) * size.x + glm::abs(transform[1]) * size.y + glm::abs(transform[2]) * size.z);
}

float LargestScale(const Mat4& transform) {
    return std::sqrt(std::max({SqrMagnitude(transform[0]), SqrMagnitude(transform[1]), SqrMagnitude(transform[2])}));
}

} // namespace quendrix::engine
