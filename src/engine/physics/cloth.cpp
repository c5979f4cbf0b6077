/*
 * Simulates sheets of cloth, fixed along their four edges, as points joined by threads. Restart
 * weaves the sheets; each step then lets the points fall, shortens overstretched threads and moves
 * points out of colliders. Speed is the difference between _positions and _previous, so a shift by
 * a thread or collider carries over into the next fall. Points are kept in the object's own space,
 * colliders in the world's. After enough still steps, falling and pulling stop until a collider
 * stirs the cloth.
 */
#include "engine/physics/cloth.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace quendrix::engine {
namespace {

constexpr int kPullsPerStep = 4;
constexpr float kStillDistance = 1e-3F;
constexpr int kStepsToRest = 10;
/// Keeps a collider from showing through between the vertices.
constexpr float kClearance = 0.05F;
/// A collider that went further than this in a step was put there, and drags nothing along.
constexpr float kLongestTravel = 3;

bool IsOn(const Collider* collider) {
    return collider != nullptr && collider->IsActiveAndEnabled();
}

} // namespace

void Cloth::Sheet::Describe(Fields& fields) {
    fields.Required("corner", corner);
    fields.Required("across", across);
    fields.Required("up", up);
}

void Cloth::Describe(Fields& fields) {
    fields.Required("sheets", _sheets);
    fields.Optional("spacing", _spacing);
    fields.Optional("slack", _slack);
    fields.Optional("drag", _drag);
    if (_spacing <= 0) {
        fields.Fail("spacing must be above 0");
    }
}

void Cloth::OnEnable() {
    Restart();
    Application::On(Phase::AfterStep).Subscribe(this, &Cloth::Step);
}

void Cloth::OnDisable() {
    Application::On(Phase::AfterStep).Unsubscribe(this, &Cloth::Step);
}

void Cloth::Restart() {
    _positions.clear();
    _freedom.clear();
    _coordinates.clear();
    _triangles.clear();
    _threads.clear();
    _lastCenters.clear();
    for (const Sheet& sheet : _sheets) {
        Weave(sheet);
    }
    // Equal positions mean no speed, so the cloth starts from rest.
    _previous = _positions;
    _stillSteps = 0;
    ++_version;
}

void Cloth::Weave(const Sheet& sheet) {
    const Vec2 size(glm::length(sheet.across), glm::length(sheet.up));
    // A sheet of 2 by 1 with a spacing of 0.3 gets 7 by 3 cells, so 8 by 4 points. One shorter
    // than the spacing still gets a cell.
    const glm::uvec2 cells(glm::max(glm::round(size / _spacing), 1.0F));
    const auto addThread = [this](std::uint32_t from, std::uint32_t to) {
        // A thread between two fixed points could move neither, and PullThreads would divide by
        // their summed freedom of 0.
        if (_freedom[from] + _freedom[to] > 0) {
            _threads.push_back({from, to, glm::distance(_positions[from], _positions[to]) * (1 + _slack)});
        }
    };
    for (std::uint32_t row = 0; row <= cells.y; ++row) {
        for (std::uint32_t column = 0; column <= cells.x; ++column) {
            const Vec2 share = Vec2(column, row) / Vec2(cells);
            const auto here = static_cast<std::uint32_t>(_positions.size());
            // Wraps round in the first row, where it isn't used.
            const std::uint32_t below = here - cells.x - 1;
            _positions.push_back(sheet.corner + sheet.across * share.x + sheet.up * share.y);
            _coordinates.push_back(share * size);
            // Points on the rim are fixed, so a sheet just one cell wide or high has none that
            // move.
            _freedom.push_back(column % cells.x == 0 || row % cells.y == 0 ? 0 : 1);
            if (column > 0) {
                addThread(here - 1, here);
            }
            if (row > 0) {
                addThread(below, here);
            }
            if (column > 0 && row > 0) {
                // With 2 cells across, here = 4 has below = 1, which gives the triangles 0, 3, 4
                // and 0, 4, 1.
                _triangles.insert(_triangles.end(), {below - 1, here - 1, here, below - 1, here, below});
            }
        }
    }
}

void Cloth::Step() {
    if (_positions.empty()) {
        return;
    }
    // Needed at rest too, to keep track of where the colliders were and to notice one that wakes
    // the cloth.
    FindPushers();
    const bool moving = _stillSteps < kStepsToRest;
    if (moving) {
        Fall();
        PullThreads();
    }
    bool pushed = false;
    // Comes after the threads, which could otherwise pull a point back into a collider.
    for (const Pusher& pusher : _pushers) {
        pushed |= GiveWay(pusher);
    }
    if (!moving && !pushed) {
        return;
    }

    ++_version;
    ++_stillSteps;
    const Mat4& toWorld = GetObject().WorldMatrix();
    _worldBounds = engine::Bounds::Around(toWorld * Vec4(_positions[0], 1), Vec3(0));
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        _worldBounds.Encapsulate(toWorld * Vec4(_positions[i], 1));
        if (SqrMagnitude(_positions[i] - _previous[i]) > kStillDistance * kStillDistance) {
            _stillSteps = 0;
        }
    }
}

void Cloth::FindPushers() {
    _pushers.clear();
    const auto add = [this](const Collider& collider, Shape shape) {
        // A collider met for the first time starts from its present centre, so its travel is 0.
        Vec3& lastCenter = _lastCenters.try_emplace(&collider, shape.center).first->second;
        const Vec3 travel = shape.center - std::exchange(lastCenter, shape.center);
        const Pusher pusher{shape, glm::length(travel) < kLongestTravel ? travel : Vec3(0)};
        if (Intersect(_worldBounds, Swept(shape.WorldBounds(), -pusher.travel, kClearance))) {
            _pushers.push_back(pusher);
        }
    };
    for (const ClothSpherePair& pair : _spheres) {
        if (IsOn(pair.first.Get())) {
            const Shape& first = pair.first->WorldShape();
            // Without a second sphere the capsule runs from the first centre to itself and is a
            // sphere. Radii of 0.2 and 0.5 make a capsule of 0.5 throughout.
            const Shape& second = IsOn(pair.second.Get()) ? pair.second->WorldShape() : first;
            add(*pair.first, Shape::Capsule(first.center, second.center, std::max(first.radius, second.radius)));
        }
    }
    for (const Ref<CapsuleCollider>& capsule : _capsules) {
        if (IsOn(capsule.Get())) {
            add(*capsule, capsule->WorldShape());
        }
    }
}

void Cloth::Fall() {
    // Gravity is a direction: the 0 in w keeps the object's position out of it.
    const Vec3 drop =
        glm::inverse(GetObject().WorldMatrix()) * Vec4(Physics::Gravity(), 0) * (Time::kFixedStep * Time::kFixedStep);
    // Stays above 0 however large the drag: a drag times step of 0.25 keeps 0.8 of the move, and
    // one of 4 keeps 0.2.
    const float kept = 1 / (1 + _drag * Time::kFixedStep);
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        const Vec3 move = (_positions[i] - _previous[i]) * kept + drop;
        _previous[i] = _positions[i];
        _positions[i] += move * _freedom[i];
    }
}

void Cloth::PullThreads() {
    // Mending one thread can stretch its neighbours, hence several passes.
    for (int pull = 0; pull < kPullsPerStep; ++pull) {
        for (const Thread& thread : _threads) {
            const Vec3 along = _positions[thread.to] - _positions[thread.from];
            // A thread pulls, and never pushes.
            if (const float squared = SqrMagnitude(along); squared > thread.length * thread.length) {
                // A thread of length 1 stretched to 1.25 has an excess of 0.2, which is 0.25 to
                // make up. Two free points take 0.125 each; next to a fixed point, the free one
                // takes it all.
                const float excess = 1 - thread.length / std::sqrt(squared);
                const Vec3 mend = along * (excess / (_freedom[thread.from] + _freedom[thread.to]));
                _positions[thread.from] += mend * _freedom[thread.from];
                _positions[thread.to] -= mend * _freedom[thread.to];
            }
        }
    }
}

bool Cloth::GiveWay(const Pusher& pusher) {
    const Mat4& toWorld = GetObject().WorldMatrix();
    const engine::Bounds reach = Swept(pusher.shape.WorldBounds(), -pusher.travel, kClearance);
    const Shape start = pusher.shape.Moved(-pusher.travel);
    bool pushed = false;
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        const Vec3 before = toWorld * Vec4(_positions[i], 1);
        if (_freedom[i] == 0 || !reach.Contains(before)) {
            continue;
        }
        // A shot covers more than its own width in a step, so it carries along what it met on the way.
        Vec3 after = before;
        const auto met = Sweep(start, pusher.travel, Shape::Sphere(before, kClearance));
        if (met && glm::dot(pusher.travel, met->separation.normal) < 0) {
            // Met at 0.25 of a travel of 2, the point is carried along for the remaining 1.5.
            after += pusher.travel * (1 - met->fraction);
        }
        if (const Separation inside = Separate(after, pusher.shape); inside.distance < kClearance) {
            after = inside.point + inside.normal * kClearance;
        }
        // Untouched points skip the way back from world space, so that rounding neither shifts
        // them nor wakes the cloth.
        if (after != before) {
            _positions[i] = GetObject().InverseTransformPoint(after);
            pushed = true;
        }
    }
    return pushed;
}

} // namespace quendrix::engine
