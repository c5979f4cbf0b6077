#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace quendrix::engine {

/// Two spheres and the space between them. One sphere may be given twice, or alone.
struct ClothSpherePair {
    Ref<SphereCollider> first;
    Ref<SphereCollider> second;

    bool operator==(const ClothSpherePair&) const = default;
};

/// Sheets of cloth, each tied to its object along its edges. The colliders it is given push it, and it pushes nothing
/// back: what is to stop a shot needs a wall behind it. It starts flat whenever it is switched on, and one that
/// is authored as disabled stays so.
class Cloth final : public Component {
public:
    /// A parallelogram in the object's own space.
    struct Sheet {
        Vec3 corner;
        Vec3 across;
        Vec3 up;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// Empty handles, and colliders that are off, are passed over.
    void SetSphereColliders(std::vector<ClothSpherePair> pairs) { _spheres = std::move(pairs); }
    void SetCapsuleColliders(std::vector<Ref<CapsuleCollider>> capsules) { _capsules = std::move(capsules); }

    /// In the object's own space.
    std::span<const Vec3> Vertices() const { return _positions; }
    /// For each vertex, how far across and up its sheet it was made.
    std::span<const Vec2> SheetCoordinates() const { return _coordinates; }
    std::span<const std::uint32_t> Triangles() const { return _triangles; }
    /// Changes when the vertices do; cloth at rest is not simulated.
    std::uint32_t Version() const { return _version; }

private:
    struct Thread {
        std::uint32_t from = 0;
        std::uint32_t to = 0;
        float length = 0;
    };

    /// A collider during the last step.
    struct Pusher {
        Shape shape;
        Vec3 travel;
    };

    void OnLoaded() override { Restart(); }
    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    void Weave(const Sheet& sheet);
    void Step();
    void FindPushers();
    void Fall();
    void PullThreads();
    /// Returns whether anything was in the way.
    bool GiveWay(const Pusher& pusher);

    std::vector<Sheet> _sheets;
    float _spacing = 0.25F;
    /// How much longer the threads are than their places in the flat sheet, as a share.
    float _slack = 0.04F;
    float _drag = 4;

    std::vector<ClothSpherePair> _spheres;
    std::vector<Ref<CapsuleCollider>> _capsules;
    std::vector<Pusher> _pushers;
    std::map<const Collider*, Vec3> _lastCenters;

    std::vector<Vec3> _positions;
    std::vector<Vec3> _previous;
    /// 1 for a vertex that can move, 0 for one that is tied.
    std::vector<float> _freedom;
    std::vector<Vec2> _coordinates;
    std::vector<std::uint32_t> _triangles;
    std::vector<Thread> _threads;
    engine::Bounds _worldBounds;
    int _stillSteps = 0;
    std::uint32_t _version = 0;
};

} // namespace quendrix::engine
