#pragma once

#include "engine/core.h"

#include <string>
#include <vector>

namespace tt {

class Action;

/// Lets a clip run one of a list of actions by the name of its object.
class AnimationAction : public Component {
public:
    void ExecuteAction(const std::string& actionName);
    const std::vector<Ref<Action>>& Actions() const { return _actions; }

private:
    std::vector<Ref<Action>> _actions;

    TT_DESCRIBE(AnimationAction, Component, _actions, ExecuteAction)
};

}  // namespace tt
