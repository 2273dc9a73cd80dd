/*
 * Sets animator triggers, and switches objects on or off. With a controller, switching off only
 * starts the destroy clip, and the object stays active until DisableObjectDirectly is called.
 */
#include "skills/projectiles/visuals/object_toggler.h"

#include "engine/animation/animator.h"

namespace tt {

TT_REGISTER(ObjectAnimationController)
TT_REGISTER(ObjectToggler)

void ObjectAnimationController::TriggerAction() { _animator->SetTrigger("Action"); }
void ObjectAnimationController::TriggerHitted() { _animator->SetTrigger("Hit"); }
void ObjectAnimationController::TriggerDestroyed() { _animator->SetTrigger("Destroy"); }

void ObjectAnimationController::Check(Problems& problems) const {
    problems.Require(static_cast<bool>(_animator), "animator is not set");
}

void ObjectToggler::ToggleActive(bool isActive) {
    // Tests the object's own switch, so an inactive parent doesn't count. A repeated request to
    // switch off does nothing once the object is off.
    if (isActive == Owner()->IsActiveSelf()) return;
    if (isActive) {
        EnableObjectDirectly();
    } else if (_animationController) {
        _animationController->TriggerDestroyed();
    } else {
        DisableObjectDirectly();
    }
}

}  // namespace tt
