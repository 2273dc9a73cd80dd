/*
 * Turns the level of a stack passive into particles, swapped animation clips, visible parts and
 * object scale. The base class subscribes to the passive's events while enabled, and its virtual
 * handlers lead to each kind's own response. The passive stores its new level before raising the
 * level event, so Level() is already current inside LevelUpdatedHandler.
 */
#include "skills/passives/stacks/stack_visualizers.h"

#include "core/behaviours/presentation.h"
#include "engine/animation/animator.h"
#include "skills/defaults.h"
#include "skills/passives/stacks/passive_stack.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

TT_REGISTER(PassiveVisualize_Stack)
TT_REGISTER(PassiveVisualizer_Stack_Particle)
TT_REGISTER(PassiveVisualizer_Stack_ChangeAnimation)
TT_REGISTER(PassiveVisualize_Stack_ToggleAndResize)

void PassiveVisualize_Stack::OnCreate() { Defaults::Near(*this, _stackPassive); }

void PassiveVisualize_Stack::OnEnable() {
    if (!_stackPassive) return;
    _stackPassive->StackUpdated.Add(this, &PassiveVisualize_Stack::StackUpdatedHandler);
    _stackPassive->LevelUpdatedWithDifference.Add(this, &PassiveVisualize_Stack::LevelUpdatedHandler);
}

void PassiveVisualize_Stack::OnDisable() {
    if (!_stackPassive) return;
    _stackPassive->StackUpdated.RemoveAllOf(this);
    _stackPassive->LevelUpdatedWithDifference.RemoveAllOf(this);
}

int PassiveVisualize_Stack::Level() const { return _stackPassive->CurrentLevel(); }

void PassiveVisualizer_Stack_Particle::OnStart() {
    if (_particles.empty()) _particles = Owner()->GetAllInChildren<ParticleSytemAnimationController>();
    Show(false);
}

void PassiveVisualizer_Stack_Particle::Show(bool isOn) const {
    for (const Ref<ParticleSytemAnimationController>& particles : _particles) particles->isActive = isOn;
}

void PassiveVisualizer_Stack_ChangeAnimation::OnCreate() {
    PassiveVisualize_Stack::OnCreate();
    Defaults::BodyAnimator(*this, _animatorOverriderController);
}

void PassiveVisualizer_Stack_ChangeAnimation::LevelUpdatedHandler(int /*levelDifference*/) {
    for (const AffectedAnimation& swap : _affectedAnimations) {
        // A jump can pass over an entry: going from level 1 to 3 skips one that requires 2.
        // Falling back to a level applies its entries again, and entries for the same clip and
        // level leave the last one in force.
        if (swap._levelRequirement != Level()) continue;
        _animatorOverriderController->OverrideClip(swap._animationOverriderName, swap._alteredAnimationClip);
        Log::Debug("Passive level {}, animation name: {}", Level(), swap._alteredAnimationClip);
    }
}

void PassiveVisualize_Stack_ToggleAndResize::OnStart() {
    for (const Ref<ObjectVisual>& visual : _visualsToToggle) visual->Owner()->SetActive(false);
    for (const Ref<Object>& part : _transformsToScale) part->SetLocalScale(_initialTransformScale);
}

void PassiveVisualize_Stack_ToggleAndResize::LevelUpdatedHandler(int levelDifference) {
    for (const Ref<ObjectVisual>& visual : _visualsToToggle) {
        // Comparing with the starting state keeps the triggers from repeating. With
        // _isVisualInitiallyOn false, a visual spawned at level 1 is already active at level 2 and
        // is left alone.
        const bool isAsAtFirst = visual->Owner()->IsActiveSelf() == _isVisualInitiallyOn;
        if (Level() == 0 && !isAsAtFirst) visual->TriggerDestroy();
        if (Level() > 0 && isAsAtFirst) visual->TriggerSpawn();
    }
    // The scale moves by the difference and is not worked out from the level. From a scale of 1
    // with 0.1 per level, rising three levels gives 1.3, and then losing two gives 1.1. This
    // matches the level only as long as every change arrives here.
    const Vec3 growth = _transformScaleDifference * static_cast<float>(levelDifference);
    for (const Ref<Object>& part : _transformsToScale) part->SetLocalScale(part->LocalScale() + growth);
}

}  // namespace tt
