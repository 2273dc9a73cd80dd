#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

/// Shows one of several objects. Wire it to an event that reports a position.
class ObjectSwitch : public Component {
public:
    void Show(int index);

private:
    std::vector<Ref<Object>> _objects;

    TT_DESCRIBE(ObjectSwitch, Component, _objects, Show)
};

}  // namespace tt
