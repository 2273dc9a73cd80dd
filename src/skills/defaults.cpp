/*
 * Looks for the animator from the nearest AnimationEvent, or from the user when there is none.
 */
#include "skills/defaults.h"

#include "characters/fighters/animation_event.h"
#include "engine/animation/animator.h"

namespace tt {

void Defaults::BodyAnimator(const Component& user, Ref<Animator>& reference) {
    Ref<AnimationEvent> body;
    Near(user, body);
    Near(body ? *body : user, reference);
}

}  // namespace tt
