/*
 * Moves a cloud of particles forward once a frame and draws it as textured rectangles. OnLateFrame
 * hands the frame's time to Advance, which first moves the living particles and then emits what
 * the rate and the burst have earned. Positions and velocities are kept in the space that
 * `worldSpace` picks; Emit, Move, WorldBounds and Draw have to agree on it, so switching it in
 * flight makes the stored numbers mean other places.
 */
#include "engine/render/particle_emitter.h"

#include "engine/content/register.h"
#include "engine/render/atlas_store.h"
#include "engine/scene/time.h"

namespace tt {

TT_REGISTER(ParticleEmitter)

namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kSwayRadiansPerSecond = 2;

struct ParticleDice {
    Rng rng;
};

float LongerSide(Sprite sprite) { return std::max(sprite.Size().x, sprite.Size().y); }

}  // namespace

// Emits nothing itself: the burst stays due until the next Advance. Dropping the owed fraction
// keeps a restart from inheriting part of a particle.
void ParticleEmitter::Play() {
    _isPlaying = true;
    _isBurstDue = true;
    _roundTime = 0;
    _owed = 0;
}

// What doesn't fit is dropped, not put off: with 298 alive, a limit of 300 and a count of 5, two
// are born. In object space the pose stays out of the birth, since Draw applies it through
// Space().
void ParticleEmitter::Emit(int count) {
    const Affine2 pose = worldSpace ? Pose() : Affine2();
    Rng& rng = World::Local<ParticleDice>().rng;
    for (; count > 0 && ParticleCount() < maxParticles; --count) _particles.push_back(Spawn(pose, rng));
}

ParticleEmitter::Particle ParticleEmitter::Spawn(const Affine2& pose, Rng& rng) const {
    const auto within = [&rng](Vec2 range) { return rng.Range(range.x, range.y); };
    // A width is spread evenly about zero: 360 gives -180 to 180.
    const auto around = [&rng](float width) { return rng.Range(-width, width) / 2; };
    return {.sprite = sprites.empty() ? Sprite() : sprites[rng.Range(0, static_cast<int>(sprites.size()))],
            .position = pose.Point(Vec2{around(area.x), around(area.y)} + rng.InsideUnitCircle() * radius),
            .velocity = pose.Direction(DirectionOf(direction + around(spread)) * within(speed)),
            .lifetime = within(lifetime),
            .size = within(size) * pose.Stretch(),
            .angle = within(angle),
            .spin = within(spin),
            .swayPhase = rng.Range(0.0f, 2 * kPi)};
}

void ParticleEmitter::OnRendererEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::OnRendererDisable() {
    Stop();
    Clear();
}

// Emission waits for the end of the frame, so an effect taken from a pool is in its new place by then.
void ParticleEmitter::OnLateFrame() {
    // True after Play on an empty emitter; with particles still in flight there is no prewarming.
    const bool isFirstFrame = _isBurstDue && _particles.empty() && _roundTime == 0;
    if (prewarm && loop && isFirstFrame) {
        // Runs until the longest lifetime is covered, in whole steps: 0.25 seconds takes three
        // steps, 0.3 seconds in all.
        for (float time = 0; time < lifetime.y; time += kPrewarmStep) Advance(kPrewarmStep);
    }
    Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleEmitter::Advance(float seconds) {
    // Moving comes first, so particles born in this step start at age 0. It also runs when
    // emission has stopped, which lets the rest live out their time.
    Move(seconds);
    if (!_isPlaying) return;

    // The fraction carries over: at a rate of 10 and steps of 0.25 seconds, 2.5 are owed, 2 come
    // out, and the next step brings 3. Without looping, the last step counts just what is left of
    // the round.
    _owed += rate * (loop ? seconds : std::min(seconds, duration - _roundTime));
    const int earned = FloorToInt(_owed);
    _owed -= static_cast<float>(earned);
    Emit(earned + (std::exchange(_isBurstDue, false) ? burst : 0));

    _roundTime += seconds;
    if (_roundTime < duration) return;
    // The overshoot goes into the next round: 1.25 seconds in a round of 1 leaves 0.25. A step
    // that spans several rounds still makes one burst due.
    _roundTime = duration > 0 ? Repeat(_roundTime, duration) : 0;
    _isPlaying = loop;
    _isBurstDue = loop;
}

void ParticleEmitter::Move(float seconds) {
    if (_particles.empty()) return;
    // Gravity is given in world space, so it is turned into the particles' space. A pose without
    // an inverse, such as one scaled to nothing, leaves it as it is.
    const Vec2 pull = Space().Inverse().value_or(Affine2()).Direction(gravity) * seconds;
    // Exponential, so that two steps of 0.1 seconds slow a particle as much as one of 0.2.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Bounds ParticleEmitter::WorldBounds() const {
    if (_particles.empty()) return Bounds::Around(Position(), {});
    // Starts at 1, so a curve that stays below that doesn't shrink the box.
    float growth = 1;
    for (const auto& key : sizeOverLife.keys) growth = std::max(growth, key.value);
    Bounds bounds = Bounds::Nothing();
    for (const Particle& particle : _particles) {
        const float reach = particle.size * growth + std::abs(sway);
        bounds.Include(Bounds{particle.position - reach, particle.position + reach});
    }
    return Space().Enclose(bounds);
}

void ParticleEmitter::Draw(DrawList& list) {
    const Affine2 space = Space();
    // One size of texture serves the whole cloud, which keeps it to one draw call.
    const float pixelsLong = list.PixelsPerUnit() * Pose().Stretch() * (size.x + size.y) / 2;
    std::optional<float> texelsPerScreenPixel;
    for (const Particle& particle : _particles) {
        const SpriteData* data = particle.sprite.Data();
        if (!data || !data->textures.front()) continue;
        const float natural = LongerSide(particle.sprite);
        if (!texelsPerScreenPixel)
            texelsPerScreenPixel = natural / data->unitsPerPixel * data->texelsPerPixel / pixelsLong;
        // The ratio comes from the first particle that has a texture: 100 texels shown on 50
        // screen pixels make 2, and others reuse it.
        Texture* texture = particle.sprite.TextureAt(data->texelsPerPixel / *texelsPerScreenPixel, &list);

        const float life = InverseLerp(0, particle.lifetime, particle.age);
        // Dividing by the natural length makes `size` the longer side: a sprite 2 units long with
        // a size of 1 is scaled by 0.5.
        const float scale = particle.size * (sizeOverLife.IsEmpty() ? 1 : sizeOverLife.Evaluate(life)) / natural;
        const Vec2 right = DirectionOf(particle.angle + (faceVelocity ? AngleOf(particle.velocity) : 0)) * scale;
        // Sway shifts the drawn place and not the stored one, so it doesn't build up. The random
        // phase keeps particles from swinging together.
        const Vec2 drift(sway == 0 ? 0 : sway * std::sin(particle.swayPhase + particle.age * kSwayRadiansPerSecond), 0);
        const Affine2 pose = space * Affine2{right, {-right.y, right.x}, particle.position + drift};
        const Texel tint = Premultiplied(color * colorOverLife.Evaluate(life), additive);
        // Columns of a turned sprite could leave cracks between them.
        if (data->cover.empty() || pose.x.y != 0 || pose.y.x != 0) {
            list.AddRectangle(texture, pose, data->bounds, data->uv, tint);
            continue;
        }
        for (const Bounds& column : data->cover) {
            // The same part is cut from the rectangle and from the texture, so the picture stays
            // in place.
            list.AddRectangle(texture, pose, PartOf(data->bounds, column), PartOf(data->uv, column), tint);
        }
    }
}

void ParticleEmitter::Check(Problems& problems) const {
    problems.Require(!sprites.empty(), "a ParticleEmitter needs sprites");
    problems.Require(duration > 0, "a ParticleEmitter's duration must be above 0");
}

}  // namespace tt
