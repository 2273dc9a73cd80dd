#pragma once

#include "engine/core.h"

#include <vector>

// Components that label or group the objects of a skill in content. None of them does anything by itself.

namespace tt {

class SkillActionSet : public Component {
    TT_DESCRIBE(SkillActionSet, Component)
};

class Action_MoveComponentToObject : public Component {
    TT_DESCRIBE(Action_MoveComponentToObject, Component)
};

class Action_MultiframeHit : public Component {
    TT_DESCRIBE(Action_MultiframeHit, Component)
};

class Action_StopMultiframeHit : public Component {
    TT_DESCRIBE(Action_StopMultiframeHit, Component)
};

class ObjectActionData : public Component {
public:
    const std::vector<Ref<Object>>& Objects() const { return _objects; }
    void SetObjects(std::vector<Ref<Object>> objects) { _objects = std::move(objects); }

private:
    std::vector<Ref<Object>> _objects;

    TT_DESCRIBE(ObjectActionData, Component, _objects)
};

}  // namespace tt
