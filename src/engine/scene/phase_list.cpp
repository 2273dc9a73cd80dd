/*
 * Keeps the awake components that have one hook in running order and calls it on them. Offer()
 * queues a component, Admit() merges the queue into the members when the next run begins, and
 * DropSleepers() removes those no longer awake. The hook's bit in _listedIn marks a component as
 * listed and prevents duplicates, so bit and lists must change together.
 */
#include "engine/scene/phase_list.h"

#include <algorithm>

namespace tt {

void PhaseList::Offer(Component& component) {
    if (!(component._type->hooks & _hook) || (component._listedIn & _hook)) return;
    component._listedIn |= _hook;
    _newcomers.push_back(&component);
}

void PhaseList::Admit() {
    if (_newcomers.empty()) return;
    // Order decides first, then serial: (0, 7) runs before (5, 2).
    const auto turn = [](const Component* component) { return std::pair(component->_type->order, component->_serial); };
    std::ranges::sort(_newcomers, {}, turn);
    const auto middle = _members.insert(_members.end(), _newcomers.begin(), _newcomers.end());
    std::ranges::inplace_merge(_members, middle, {}, turn);
    _newcomers.clear();
}

void PhaseList::Run(void (Component::*hook)()) {
    Admit();
    bool hasSleepers = false;
    // Components offered by a hook join _newcomers, so _members does not change under this loop.
    for (Component* component : _members) {
        if (!component->_isAwake) {
            hasSleepers = true;
        } else if (component->_isStarted) {
            Guarded(*component, [&] { (component->*hook)(); });
        }
    }
    if (hasSleepers) DropSleepers();
}

void PhaseList::RunStarts() {
    while (!_newcomers.empty()) {
        std::vector<Component*> due = std::exchange(_newcomers, {});
        std::ranges::sort(due, {}, &Component::_serial);
        for (Component* component : due) {
            component->_listedIn &= ~_hook;
            if (!component->_isAwake || component->_isStarted) continue;
            component->_isStarted = true;
            Guarded(*component, [&] { component->OnStart(); });
        }
    }
}

void PhaseList::DropSleepers() {
    const auto drop = [this](Component* component) {
        if (!component->_isAwake) component->_listedIn &= ~_hook;
        return !component->_isAwake;
    };
    std::erase_if(_members, drop);
    std::erase_if(_newcomers, drop);
}

}  // namespace tt
