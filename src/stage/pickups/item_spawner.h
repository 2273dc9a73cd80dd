#pragma once

#include "core/brings_on.h"
#include "engine/core.h"

#include <vector>

namespace tt {

/// Turns itself into one item, a while after a clip or a wired event has named it.
class ItemSpawner : public Component, public BringsOn {
public:
    void RegisterItem(int index);
    void AddBroughtOn(std::vector<Ref<Object>>& templates) const override {
        templates.insert(templates.end(), _items.begin(), _items.end());
    }

    void Check(Problems& problems) const override;

private:
    Routine BecomeItem();

    float _timeToSpawn = 0;
    std::vector<Ref<Object>> _items;

    int _itemIndex = 0;

    TT_DESCRIBE(ItemSpawner, Component, _timeToSpawn, _items, RegisterItem)
};

}  // namespace tt
