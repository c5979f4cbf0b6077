#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/device_resource.h"

namespace quendrix::engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    Color color;
    /// How high the vertex jumps when its renderer cheers, and where in the jump (0..1) it starts.
    Vec2 hop;
};

/// Triangles, clockwise when seen from the front.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    /// Returns the new vertex's index.
    uint32_t Add(const MeshVertex& vertex);
    /// Winds the triangle to face the way its normals point. One without an area is left out.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Joins the vertices from `first` on, laid out in rows of `columns`, into a sheet.
    void AddSheet(uint32_t first, uint32_t columns);
    /// Gives each vertex the mean normal of the triangles around it.
    void SmoothNormals();
    Bounds Extent() const;
};

/// A run of a mesh's indices whose triangles lie within `bounds`, so that it can be left out when out of sight.
struct MeshPiece {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Bounds bounds;
};

/// Of a vertex, what its shadow reads: where it is, and how it jumps.
struct OutlinePoint {
    Vec3 position;
    Vec2 hop;
};

/// Geometry that can be drawn, and changed from frame to frame.
class Mesh final : public DeviceResource {
public:
    /// Makes a mesh's geometry again, the same each time.
    using Remake = std::function<Geometry()>;

    Mesh() = default;
    explicit Mesh(Geometry geometry) : _geometry(std::move(geometry)) {}
    /// `pieces` cover the indices in order, each once.
    Mesh(Geometry geometry, std::vector<MeshPiece> pieces)
        : _geometry(std::move(geometry)), _pieces(std::move(pieces)) {}
    /// A mesh that is only drawn, and whose geometry `remake` can make again: it needs no copy of its own once the
    /// device holds one, and makes it again if it is asked for it.
    Mesh(Geometry geometry, std::vector<MeshPiece> pieces, Remake remake)
        : _geometry(std::move(geometry)),
          _pieces(std::move(pieces)),
          _remake(std::move(remake)),
          _indexCount(_geometry.indices.size()) {}

    const Geometry& Shape() const {
        if (_released) {
            _geometry = _remake();
            _released = false;
        }
        return _geometry;
    }
    size_t IndexCount() const { return _released ? _indexCount : _geometry.indices.size(); }
    /// Empty for a mesh that is only drawn whole.
    const std::vector<MeshPiece>& Pieces() const { return _pieces; }
    /// Call it again for each change, so that the change is drawn. The mesh is drawn whole from then on.
    Geometry& Edit() {
        Shape();
        _remake = nullptr;
        _outline.reset();
        MarkChanged();
        _pieces.clear();
        return _geometry;
    }
    /// Calls `read(points, indices)` with the mesh's vertices, each of which has a `position` and a `hop`, and its
    /// indices: all that its shadow reads. A mesh that can be made again keeps them apart, in less room than its
    /// geometry, from the first call on: it lets its geometry go once the device holds a copy.
    template <class Read>
    void ReadOutline(Read read) const;
    /// Has the mesh keep what its shadow reads when it lets its geometry go, so that its shadow never makes it again.
    void KeepOutline() { _keepsOutline = true; }
    /// Told by the device once it holds a copy of this version. A mesh that can be made again lets its own go.
    void Uploaded() const {
        if (_remake && !_released) {
            if (_keepsOutline && !_outline) {
                KeepOutlineOf(_geometry);
            }
            _geometry = {};
            _released = true;
        }
    }

private:
    struct Outline {
        std::vector<OutlinePoint> points;
        std::vector<uint32_t> indices;
    };

    void KeepOutlineOf(const Geometry& geometry) const;

    mutable Geometry _geometry;
    std::vector<MeshPiece> _pieces;
    Remake _remake;
    size_t _indexCount = 0;
    mutable bool _released = false;
    bool _keepsOutline = false;
    /// Immutable once made; shared by copies of the mesh.
    mutable std::shared_ptr<const Outline> _outline;
};

template <class Read>
void Mesh::ReadOutline(Read read) const {
    if (!_remake) {
        read(std::span<const MeshVertex>(_geometry.vertices), std::span<const uint32_t>(_geometry.indices));
        return;
    }
    if (!_outline) {
        // Made again only if it was let go before anything kept its outline; then let go again.
        const bool released = _released;
        KeepOutlineOf(Shape());
        if (released) {
            _geometry = {};
            _released = true;
        }
    }
    read(std::span<const OutlinePoint>(_outline->points), std::span<const uint32_t>(_outline->indices));
}

/// The box around `bounds` once it is transformed.
Bounds Transformed(const Bounds& bounds, const Mat4& transform);
/// The most that `transform` stretches any of its axes.
float LargestScale(const Mat4& transform);

} // namespace quendrix::engine
