#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/effects/particle_style.h"

namespace quendrix::engine {

class DrawList;

/// Emits flat particles. They draw on a stream of chance of their own, so they never change how a match goes.
/// `Play`, `Stop` and `Clear` reach the systems on the active objects below too. Switching it off stops and clears it.
class ParticleSystem final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(View& view) const override;

    /// Starts from the beginning, unless it is emitting already.
    void Play();
    /// Emits no more; the particles that are out live on.
    void Stop();
    void Clear();

    /// Emitting, or some particle still lives.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    float Duration() const { return _style.duration; }

    /// Hands the system to the interface: cameras no longer see it, and its particles fly in its object's xy plane.
    void MoveToCanvas();
    /// In its object's own units.
    void Paint(DrawList& list, const Color& tint) const;

private:
    /// As it was born; the rest follows from its age.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
        float tumble;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Begin();
    void Advance(float seconds);
    void Emit(int count, const Vec3& trailingBack);
    /// `space` takes the particles to where they are drawn, and `plane` lays their pictures there.
    Geometry Quads(const Mat4& space, const Quat& plane) const;

    ParticleStyle _style;
    bool _playOnEnable = true;
    bool _inRealTime = false;
    /// Particles move with the object, instead of staying where they were born.
    bool _local = false;
    bool _onCanvas = false;

    bool _emitting = false;
    bool _burstDue = false;
    float _time = 0;
    /// The fraction of a particle that is owed.
    float _owed = 0;
    Vec3 _lastPosition;
    std::vector<Particle> _particles;
};

} // namespace quendrix::engine
