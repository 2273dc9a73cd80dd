#include "characters/fighters/presentation/animation_action.h"

#include "skills/actions/action.h"

namespace tt {

TT_REGISTER(AnimationAction)

void AnimationAction::ExecuteAction(const std::string& actionName) {
    // A relay of its own few actions: a name that none of them has is for another receiver, and does nothing.
    for (const Ref<Action>& action : _actions) {
        if (!action || action->Owner()->Name() != actionName) continue;
        action->Execute();
        return;
    }
}

}  // namespace tt
