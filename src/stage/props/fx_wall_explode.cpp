/*
 * Plays the burst of a fallen wall. Enabling it puts the fragments back in place and schedules the
 * end of the object; SetExplodePhysics then pushes them and starts the fade that OnFrame carries
 * out.
 */
#include "stage/props/fx_wall_explode.h"

#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"

namespace tt {
namespace {

constexpr float kExplodeFadeTime = 2;
// Outlasts the fade by half a second, so that fragments pushed right after enabling have faded out
// before they go.
constexpr float kLifetime = kExplodeFadeTime + 0.5f;

}  // namespace

TT_REGISTER(FxWallExplode)

void FxWallExplode::OnEnable() {
    _isExplode = false;
    _timeElapsed = 0;
    Destroy(Owner(), kLifetime);

    for (std::size_t i = 0; i < _bodyParts.size(); ++i) {
        const Ref<Object> fragment = _bodyParts[i]->Owner();
        // True only while the list is being filled, so a later enable restores the first positions
        // instead of recording scattered ones.
        if (i == _defaultPos.size()) _defaultPos.push_back(fragment->LocalPosition());
        fragment->SetLocalPosition(_defaultPos[i]);
    }
}

void FxWallExplode::SetExplodePhysics(Vec2 force) {
    _isExplode = true;
    // Each fragment draws its own multiplier: a force of (4, 2) stays 4 sideways and becomes 2 to
    // 6 upwards.
    for (const Ref<Body>& part : _bodyParts) ForceSplit(part, force * RandomizeForceMultiplier());
}

void FxWallExplode::ForceSplit(Ref<Body> part, Vec2 force) { part->AddImpulse(force); }

void FxWallExplode::OnFrame() {
    if (!_isExplode) return;
    const float alpha = 1 - Clamp01(_timeElapsed / kExplodeFadeTime);
    _timeElapsed += Time::Delta();
    for (const Ref<Body>& part : _bodyParts) part->Get<SpriteRenderer>()->SetAlpha(alpha);
}

}  // namespace tt
