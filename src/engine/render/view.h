#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/compute.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sky.h"
#include "engine/scene/layers.h"

namespace quendrix::engine {

class Camera;

/// Of a mesh's indices, `count` from `first`.
struct IndexRange {
    uint32_t first = 0;
    uint32_t count = 0;
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 transform{1};
    Color tint;
    /// 0..1: how much of their `hop` the vertices jump.
    float cheer = 0;
    /// From the camera, for sorting.
    float distance = 0;
    /// Of the view's `ranges`, those that hold the triangles in sight. None draws the whole mesh.
    uint32_t firstRange = 0;
    uint32_t rangeCount = 0;
};

/// Where a camera is and what it can see.
class Viewpoint {
public:
    /// `pixels` is the size of the picture; the field of view is vertical.
    Viewpoint(const Vec3& position, const Quat& rotation, float fieldOfView, float near, float far, const Vec2& pixels);

    const Vec3& Position() const { return _position; }
    const Quat& Rotation() const { return _rotation; }
    const Vec2& Pixels() const { return _pixels; }
    const Mat4& WorldToClip() const { return _worldToClip; }
    /// Left, right, bottom, top, near and far. A point p is inside when dot(plane, (p, 1)) >= 0 for each.
    const std::array<Vec4, 6>& Planes() const { return _planes; }

    /// May say yes for a box just outside a corner, but never no for one that is in sight.
    bool Sees(const Bounds& bounds) const;
    float DistanceTo(const Bounds& bounds) const { return glm::distance(bounds.ClosestPoint(_position), _position); }
    /// How long a thing at that distance must be to cover one pixel.
    float PixelSizeAt(float distance) const { return distance * _pixelSlope; }

private:
    Vec3 _position;
    Quat _rotation;
    Vec2 _pixels;
    Mat4 _worldToClip;
    std::array<Vec4, 6> _planes;
    float _pixelSlope;
};

/// What one camera shows in one frame. It borrows from the scene, so it must be drawn before the scene moves on.
struct View {
    Viewpoint eye;
    const Camera* camera = nullptr;
    LayerMask layers = LayerMask::All();
    /// Null for the screen.
    const Texture* target = nullptr;
    /// Lights the view even when it is not shown.
    Sky sky;
    bool showsSky = true;
    Color background;
    /// The way the sunlight travels.
    Vec3 sunDirection{0, -1, 0};
    bool hasShadows = false;

    std::vector<DrawItem> opaque;
    /// Flattened along the sunlight onto the ground, which is at y = 0. They need no material.
    std::vector<DrawItem> shadows;
    std::vector<DrawItem> blended;
    std::vector<ProceduralDraw> procedural;
    /// The parts of meshes that items draw, when they draw less than the whole.
    std::vector<IndexRange> ranges;
    /// Meshes made for this view alone.
    std::vector<std::shared_ptr<const Mesh>> meshes;

    /// Files the item by its material.
    void Add(const DrawItem& item);
    /// Adds geometry, already in world space, that was made for this view.
    void Add(Geometry geometry, const Material& material);
    /// The patch of ground that a box can shade.
    Bounds ShadowOf(const Bounds& bounds) const;
    /// Gives `item` the ranges of its mesh whose pieces `sees` at `transform`, and says whether there are any.
    /// A mesh without pieces, or one all in sight, is drawn whole.
    template <class Sees>
    bool Cull(DrawItem& item, const Mat4& transform, Sees sees);
    /// Opaque things front to back, so that hidden pixels are not shaded; blended ones back to front.
    void Sort();
};

template <class Sees>
bool View::Cull(DrawItem& item, const Mat4& transform, Sees sees) {
    const std::vector<MeshPiece>& pieces = item.mesh->Pieces();
    if (pieces.size() < 2) {
        return true;
    }
    const auto first = static_cast<uint32_t>(ranges.size());
    for (const MeshPiece& piece : pieces) {
        if (!sees(Transformed(piece.bounds, transform))) {
            continue;
        }
        if (ranges.size() > first && ranges.back().first + ranges.back().count == piece.firstIndex) {
            ranges.back().count += piece.indexCount;
        } else {
            ranges.push_back({piece.firstIndex, piece.indexCount});
        }
    }
    const auto count = static_cast<uint32_t>(ranges.size() - first);
    if (count == 1 && ranges.back().count == item.mesh->IndexCount()) {
        ranges.pop_back();
        return true;
    }
    item.firstRange = first;
    item.rangeCount = count;
    return count > 0;
}

} // namespace quendrix::engine
