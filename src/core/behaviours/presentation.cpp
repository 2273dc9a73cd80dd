/*
 * Small components that drive what an object shows: its mirroring, which child is active, its
 * particles and its clips. Two of them compare a public value with the current state in each frame
 * and act only on a difference, so a clip can steer them.
 */
#include "core/behaviours/presentation.h"

#include "core/utils/list_utils.h"
#include "core/utils/transform_utils.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_emitter.h"

namespace tt {

TT_REGISTER(ScaleXRandomizer)
TT_REGISTER(ObjectActiveExclusive)
TT_REGISTER(ParticleSytemAnimationController)
TT_REGISTER(LauncherExplosionBasedOnSide)

void ScaleXRandomizer::OnEnable() {
    // Starts from the stored scale, so repeated enabling does not build on an earlier flip.
    TransformUtils::SetLocalScaleX(Owner(), _initialScaleX * Sign(Random::Range(-1.0f, 1.0f)));
}

void ObjectActiveExclusive::OnFrame() {
    if (gameObjects.empty()) return;
    const int index = RoundToInt(activeIdx);
    if (!ListUtils::HasIndex(gameObjects, index)) {
        Log::Warning("ObjectActiveExclusive {}selected index is out of bounds", Owner()->Name());
        return;
    }
    // currentIdx starts at 0, so nothing is switched until another index is chosen.
    if (index == currentIdx) return;

    currentIdx = index;
    for (const Ref<Object>& object : gameObjects) object->SetActive(false);
    gameObjects[index]->SetActive(true);
}

void ParticleSytemAnimationController::OnStart() {
    particles = Get<ParticleEmitter>();
    if (!particles) {
        Log::Warning("Particle System Animation Controller {} has no particle system attached", Owner()->Name());
    }
}

void ParticleSytemAnimationController::OnFrame() {
    // An emitter that stops by itself while isActive is set is started again.
    if (!particles || particles->IsPlaying() == isActive) return;
    if (isActive) {
        particles->Play();
    } else {
        particles->Stop();
    }
}

void LauncherExplosionBasedOnSide::SetColorBasedOnSide(Faction side) {
    // Any side but Enemy gets the player's clips.
    anim->SetClips(animSide.at(side == Faction::Enemy ? 1 : 0));
    anim->Play("true");
}

void LauncherExplosionBasedOnSide::Check(Problems& problems) const {
    problems.Require(anim.WasSet(), "needs an anim");
    problems.Require(animSide.size() == 2, "animSide needs the player's clips and the enemy's");
}

}  // namespace tt
