/*
 * Turns button calls into triggers on the animator that OnCreate looks up and enables; without
 * one, each call only logs a warning.
 */
#include "match/input/animation_button_combat.h"

#include "engine/animation/animator.h"

namespace tt {

TT_REGISTER(AnimationButtonCombat)

void AnimationButtonCombat::OnCreate() {
    anim = Get<Animator>();
    if (anim) anim->SetEnabled(true);
}

void AnimationButtonCombat::Fire(std::string_view trigger) {
    if (!anim) return Log::Warning("ANIM NULL");
    anim->SetTrigger(trigger);
}

}  // namespace tt
