#pragma once

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

#include <vector>

namespace tt {

/// Throws short-lived sprites. It never touches the game's random numbers.
/// A Vec2 marked "range" is [least, most], drawn anew for each particle; one number stands for both.
class ParticleEmitter final : public Renderer {
public:
    static constexpr int kOrder = 1000;

    // When

    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;    ///< Seconds that one round of emission lasts.
    float rate = 0;        ///< Particles a second.
    int burst = 0;         ///< Particles at once, at the start of each round.
    bool prewarm = false;  ///< Starts as if it had been running for a lifetime.
    bool unscaledTime = false;
    int maxParticles = 300;

    // Where. Places and directions follow the object's pose; speeds and sizes also follow its scale.

    Vec2 area;               ///< Particles start anywhere in a box of this size...
    float radius = 0;        ///< ...and up to this far from that point.
    float direction = 90;    ///< Degrees counter-clockwise from +x.
    float spread = 360;      ///< The whole width of the fan around `direction`, in degrees.
    Vec2 speed{1, 1};        ///< Range, units a second.
    Vec2 gravity;            ///< Units a second squared, in world space.
    float drag = 0;          ///< Speed falls by this rate, per second.
    float sway = 0;          ///< How far each drifts from side to side, like a falling leaf.
    bool worldSpace = true;  ///< Otherwise particles move along with the object.

    // How they look. Curves and gradients run from birth (0) to death (1).

    std::vector<Sprite> sprites;  ///< Each particle takes one. Keep them on one sheet, and they are one draw call.
    Vec2 lifetime{1, 1};          ///< Range, seconds.
    Vec2 size{1, 1};              ///< Range: the sprite's longer side, in units.
    Curve sizeOverLife;
    Vec2 angle;  ///< Range, degrees.
    Vec2 spin;   ///< Range, degrees a second.
    bool faceVelocity = false;
    Color color;
    Gradient colorOverLife;
    bool additive = false;

    /// Begins a new round. Particles in flight stay.
    void Play();
    /// Ends the emission. Particles in flight live on.
    void Stop() { _isPlaying = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);

    /// Whether it is emitting.
    bool IsPlaying() const { return _isPlaying; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    void Check(Problems& problems) const override;

protected:
    void OnRendererEnable() override;
    void OnLateFrame() override;
    void OnRendererDisable() override;

private:
    struct Particle {
        Sprite sprite;
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float swayPhase = 0;
    };

    void Advance(float seconds);
    void Move(float seconds);
    Particle Spawn(const Affine2& pose, Rng& rng) const;
    /// Leads from the space that particles live in to the world.
    Affine2 Space() const { return worldSpace ? Affine2() : Pose(); }

    std::vector<Particle> _particles;
    float _roundTime = 0;
    float _owed = 0;  ///< The part of a particle that `rate` has earned so far.
    bool _isPlaying = false;
    bool _isBurstDue = false;

    TT_DESCRIBE(ParticleEmitter, Renderer, playOnEnable, loop, duration, rate, burst, prewarm, unscaledTime,
                maxParticles, area, radius, direction, spread, speed, gravity, drag, sway, worldSpace, sprites,
                lifetime, size, sizeOverLife, angle, spin, faceVelocity, color, colorOverLife, additive, Play, Stop,
                Clear, Emit)
};

}  // namespace tt
