#include "characters/fighters/presentation/animation_action.h"

#include "skills/actions/action.h"

namespace tt {

TT_REGISTER(AnimationAction)

void AnimationAction::ExecuteAction(const std::string& actionName) {
    for (const Ref<Action>& action : _actions) {
        if (!action || action->Owner()->Name() != actionName) continue;
        action->Execute();
        return;
    }
}

}  // namespace tt
