/*
 * Emits particles and draws them from a closed formula of their age, so a frame's update only ages
 * them, drops the expired and adds new ones. Begin arms the clock, the burst and the last
 * position; OnLateUpdate then runs Advance, which works out how many are due, and Emit rolls their
 * birth values. Quads turns the living into geometry, for Submit in the scene or for Paint on a
 * canvas. Emit and Submit must agree on _local, which settles the space that birth values are kept
 * in.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace quendrix::engine {
namespace {

constexpr int kMostParticles = 600;
/// An object that went further in one frame was put there, and leaves no particles on the way.
constexpr float kLongestStride = 5;

struct ParticleChance {
    RandomSource source;
};

Vec3 DirectionInCone(RandomSource& chance, float degrees) {
    // An even draw of the height, not of the angle, spreads directions evenly over the sphere's
    // cap. 180 degrees gives -1 to 1, the whole sphere; 0 gives straight ahead.
    const float ahead = chance.Range(std::cos(glm::radians(degrees)), 1.0F);
    const float around = chance.Range(0.0F, 2 * kPi);
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - ahead * ahead), ahead};
}

/// On a canvas the cone is a fan about +y.
Vec3 DirectionInFan(RandomSource& chance, float degrees) {
    return AngleAxis(chance.Range(-degrees, degrees), kForward) * kUp;
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    _style.Describe(fields);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("realTime", _inRealTime);
    fields.Optional("local", _local);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>()) {
        if (!system->_emitting && system->IsActiveAndEnabled()) {
            system->Begin();
        }
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>()) {
        system->_emitting = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>()) {
        system->_particles.clear();
    }
}

void ParticleSystem::MoveToCanvas() {
    _onCanvas = true;
    // Keeps positions in the object's own units, which Paint hands on unchanged.
    _local = true;
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    if (!IsPlaying()) {
        return;
    }
    const float seconds = _inRealTime ? std::min(Time::UnscaledDeltaTime(), Time::kMaxFrameTime) : Time::DeltaTime();
    for (Particle& particle : _particles) {
        particle.age += seconds;
    }
    // Runs before Advance, so the dead make room under the cap and newcomers are first drawn at
    // age 0. It also keeps age / lifetime below 1 in Quads.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting) {
        Advance(seconds);
    }
}

void ParticleSystem::Begin() {
    _emitting = true;
    _burstDue = true;
    // The delay is time below zero: with 0.5 the clock starts at -0.5, and Advance emits nothing
    // until it reaches 0.
    _time = -_style.delay;
    _owed = 0;
    _lastPosition = GetObject().DrawnPosition();
}

void ParticleSystem::Advance(float seconds) {
    const Vec3 position = GetObject().DrawnPosition();
    // Points from the new position to the old one. It is taken even during the delay, so the way
    // covered then is not owed later.
    Vec3 back = std::exchange(_lastPosition, position) - position;
    if (glm::length(back) > kLongestStride) {
        back = {};
    }
    _time += seconds;
    if (_time < 0) {
        return;
    }
    if (std::exchange(_burstDue, false)) {
        Emit(_style.burst, {});
    }
    // At 25 a second, a frame of 0.05 s owes 1.25: one is emitted and 0.25 carries over. Those
    // that Emit refuses at the cap are dropped, not carried.
    _owed += _style.perSecond * seconds + _style.perUnit * glm::length(back);
    Emit(FloorToInt(_owed), back);
    _owed -= std::floor(_owed);

    if (_time >= _style.duration) {
        // Keeps the overshoot, so loops don't drift: 1.02 of a duration of 1 goes on from 0.02.
        // The delay is not repeated.
        _time -= _style.duration;
        _burstDue = true;
        _emitting = _style.loop;
    } else if (!_style.loop && _style.perSecond == 0 && _style.perUnit == 0) {
        // One that only bursts is done at once, so that it can be played again while its particles fly.
        _emitting = false;
    }
}

void ParticleSystem::Emit(int count, const Vec3& trailingBack) {
    RandomSource& chance = State<ParticleChance>().source;
    const auto draw = [&](const Vec2& range) { return chance.Range(range.x, range.y); };
    const Mat4 space = _local ? Mat4(1) : GetObject().DrawnMatrix();
    // With 590 alive, a burst of 30 adds 10.
    for (count = std::min(count, kMostParticles - ParticleCount()); count > 0; --count) {
        const Vec3 inBox = Vec3{chance.Value(), chance.Value(), chance.Value()} - 0.5F;
        const Vec3 start = chance.InsideUnitSphere() * _style.radius + inBox * _style.box;
        const Vec3 heading = (_onCanvas ? DirectionInFan : DirectionInCone)(chance, _style.spread);
        // Each is put at a random point of the way back to the last position, so a fast object
        // leaves a trail and not clumps. Velocity takes w = 0, to be turned and scaled but not
        // moved.
        _particles.push_back({.position = Vec3(space * Vec4(start, 1)) + trailingBack * (_local ? 0 : chance.Value()),
                              .velocity = space * Vec4(heading * draw(_style.speed), 0),
                              .color = chance.Pick(_style.colors),
                              .age = 0,
                              .lifetime = draw(_style.lifetime),
                              .size = draw(_style.size) * LargestScale(space),
                              .angle = draw(_style.angle),
                              .spin = draw(_style.spin),
                              .tumble = draw(_style.tumble)});
    }
}

Geometry ParticleSystem::Quads(const Mat4& space, const Quat& plane) const {
    const Vec3 pull = -kUp * _style.gravity;
    // The formulas below divide by drag, so it may not be 0.
    const float drag = std::max(_style.drag, 0.01F);
    const float scale = LargestScale(space);
    const Vec2 pixels = _style.material.texture ? _style.material.texture->Size() : Vec2(1);
    Geometry quads;
    for (const Particle& particle : _particles) {
        // The exact path under gravity and drag.
        const float coasted = -std::expm1(-drag * particle.age) / drag;
        // With drag 1 at age 1, coasted is 0.632: a particle born at speed 2 has gone 1.26 units,
        // and gravity 10 has pulled it down 3.68.
        const Vec3 position = particle.position + particle.velocity * coasted + pull * (particle.age - coasted) / drag;
        const Vec3 velocity = particle.velocity * (1 - drag * coasted) + pull * coasted;

        const float life = particle.age / particle.lifetime;
        // Size is the width, and height follows the texture's shape: 0.3 with 64 by 128 pixels
        // gives halves of 0.15 and 0.3.
        Vec2 half = pixels / pixels.x * particle.size * _style.sizeOverLife.At(life) * scale / 2.0F;
        // Tumbling is faked by squashing the height: nothing is left at 90 degrees, and beyond
        // that the picture is upside down.
        half.y *= std::cos(glm::radians(particle.tumble * particle.age));
        float angle = particle.angle + particle.spin * particle.age;
        if (_style.stretch > 0) {
            const Vec2 flight = glm::inverse(plane) * Vec3(space * Vec4(velocity, 0));
            // Replaces angle and spin. Flight to the picture's right, (1, 0), gives -90 degrees,
            // which turns its up axis that way.
            angle = glm::degrees(std::atan2(-flight.x, flight.y));
            half.y += glm::length(flight) * _style.stretch / 2;
        }
        const Quat turned = plane * AngleAxis(angle, kForward);
        AddEffectQuad(quads, space * Vec4(position, 1), turned * kRight * half.x, turned * kUp * half.y,
                      particle.color * _style.colorOverLife.At(life));
    }
    return quads;
}

void ParticleSystem::Submit(View& view) const {
    if (_particles.empty() || _onCanvas) {
        return;
    }
    const Quat plane = PicturePlane(_style.facing, view.eye.Rotation(), GetObject().Rotation());
    // Particles that are not local were born in world space, so a matrix here would move them
    // twice.
    view.Add(Quads(_local ? GetObject().DrawnMatrix() : Mat4(1), plane), _style.material);
}

void ParticleSystem::Paint(DrawList& list, const Color& tint) const {
    const Geometry quads = Quads(Mat4(1), kNoRotation);
    std::vector<DrawVertex> vertices;
    vertices.reserve(quads.vertices.size());
    for (const MeshVertex& vertex : quads.vertices) {
        // The list is given only the texture, so the material's colour has to go into the
        // vertices.
        vertices.push_back({vertex.position, vertex.uv, vertex.color * _style.material.color * tint});
    }
    list.AddTriangles(_style.material.texture.get(), vertices, quads.indices);
}

} // namespace quendrix::engine
