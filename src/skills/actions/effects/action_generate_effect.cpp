/*
 * Spawns a pooled effect at each usable position, then parents, offsets, mirrors and pushes it
 * before the virtual Configure lets derived kinds arm or launch it. The per-position lists are
 * matched by index, and an index past the end of the offsets or forces skips that step. When the
 * pool gives nothing, Missed runs for that position and the loop goes on with the next.
 */
#include "skills/actions/effects/action_generate_effect.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "engine/physics/body.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(Action_GenerateEffect)

namespace {

constexpr float kLeastRandomForce = 10;

}  // namespace

void Action_GenerateEffect::Execute() {
    for (std::size_t i = 0; i < _effectPositions.size(); ++i) {
        if (CanGenerateEffect(i)) GenerateEffect(i);
    }
}

void Action_GenerateEffect::Check(Problems& problems) const {
    problems.Require(_effectPrefab.WasSet(), "needs an effectPrefab");
    // Three positions need either no forces or at least three.
    problems.Require(_effectSpawnedForce.empty() || _effectSpawnedForce.size() >= _effectPositions.size(),
                     "needs an effectSpawnedForce for each of its positions");
}

void Action_GenerateEffect::OnCreate() {
    Defaults::Near(*this, _characterMainController);
    Defaults::Itself(*this, _effectPositions);
}

bool Action_GenerateEffect::CanGenerateEffect(std::size_t effectIndex) const {
    const Ref<Object> place = _effectPositions.at(effectIndex);
    return place && place->IsActiveSelf();
}

void Action_GenerateEffect::GenerateEffect(std::size_t effectIndex) {
    const Ref<Object> effect =
        PooledEffects::Generate(*this, _effectPrefab, _effectPositions.at(effectIndex)->Position());
    if (!effect) return Missed();

    PooledEffects::SetParent(effect, _parentType, *this, _characterMainController);
    if (_isAffectedByOffset && effectIndex < _effectOffset.size()) {
        // Adds the offset in x and y and sets z to 0, whatever depth the position had.
        effect->SetPosition(Vec3(Vec2(effect->Position()) + _effectOffset[effectIndex], 0));
    }
    if (_isAffectedByFacingDirection) PooledEffects::Mirror(effect, Facing());
    Push(effect, effectIndex);
    Configure(effect, effectIndex);
}

std::optional<Vec2> Action_GenerateEffect::LaunchDirection(std::size_t effectIndex) const {
    if (effectIndex >= _effectSpawnedForce.size()) return {};
    // Mirrors x alone: a force of (3, 4) with a facing of -1 becomes (-0.6, 0.8).
    return Normalized(_effectSpawnedForce[effectIndex] * Vec2(_isAffectedByFacingDirection ? Facing() : 1, 1));
}

void Action_GenerateEffect::Push(Ref<Object> effect, std::size_t effectIndex) const {
    const Ref<Body> body = effect->Get<Body>();
    if (!body) return;

    // This impulse and the one below are independent, so an effect can receive both.
    if (_isMovedByGenerator && effectIndex < _effectSpawnedForce.size())
        body->AddImpulse(_effectSpawnedForce[effectIndex]);
    if (_useForce && _characterMainController) {
        // With the default force of 20, a random push is drawn between 10 and 21, while a fixed
        // one is 20.
        const float size = _randomizeForce ? Random::Range(kLeastRandomForce, _force + 1) : _force;
        body->AddImpulse({size * static_cast<float>(_characterMainController->move->direction), 0});
    }
}

}  // namespace tt
