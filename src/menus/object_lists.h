#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

inline void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) object->SetActive(active);
}

/// Hides them all, and then shows the one at that index, if there is one.
inline void ShowOnly(const std::vector<Ref<Object>>& objects, int index) {
    SetAllActive(objects, false);
    if (index >= 0 && index < std::ssize(objects)) objects[index]->SetActive(true);
}

/// Colours images or texts, and passes over those that a screen does without.
template <class Graphics>
void ColorAll(const Graphics& graphics, Color color) {
    for (const auto& graphic : graphics) {
        if (graphic) graphic->color = color;
    }
}

/// The objects that belong to one screen of a menu branch.
template <class Type>
struct PanelGroup {
    Type type{};
    std::vector<Ref<Object>> panel;

    TT_RECORD(PanelGroup, type, panel)
};

/// In order, so an object that is in several groups ends up as the last one has it.
template <class Type>
void ShowGroupsOf(const std::vector<PanelGroup<Type>>& groups, Type type) {
    for (const PanelGroup<Type>& group : groups) SetAllActive(group.panel, group.type == type);
}

/// Leaves the other groups as they are.
template <class Type>
void AddGroupsOf(const std::vector<PanelGroup<Type>>& groups, Type type) {
    for (const PanelGroup<Type>& group : groups) {
        if (group.type == type) SetAllActive(group.panel, true);
    }
}

template <class Type>
void HideGroups(const std::vector<PanelGroup<Type>>& groups) {
    for (const PanelGroup<Type>& group : groups) SetAllActive(group.panel, false);
}

}  // namespace tt
