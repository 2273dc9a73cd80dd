#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace tt {

/// The components that are awake and have one of the per-frame hooks, in the order that they run.
class PhaseList {
public:
    explicit PhaseList(Hook hook) : _hook(hook) {}

    /// Lists the component if it has this hook. It takes part from the next run on.
    void Offer(Component& component);
    /// Calls the hook of every started component that is still awake at its turn.
    void Run(void (Component::*hook)());
    /// For the start list: empties it, starting also what the starts create.
    void RunStarts();
    /// Must come before a destroyed component is freed.
    void DropSleepers();

private:
    void Admit();

    Hook _hook;
    std::vector<Component*> _members;
    std::vector<Component*> _newcomers;
};

}  // namespace tt
