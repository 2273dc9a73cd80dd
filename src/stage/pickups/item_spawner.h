#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

/// Turns itself into one item, a while after a clip or a wired event has named it.
class ItemSpawner : public Component {
public:
    void RegisterItem(int index);
    const std::vector<Ref<Object>>& Items() const { return _items; }

    void Check(Problems& problems) const override;

private:
    Routine BecomeItem();

    float _timeToSpawn = 0;
    std::vector<Ref<Object>> _items;

    int _itemIndex = 0;

    TT_DESCRIBE(ItemSpawner, Component, _timeToSpawn, _items, RegisterItem)
};

}  // namespace tt
