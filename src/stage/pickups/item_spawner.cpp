/*
 * Waits a set time after an index is registered, then puts the chosen item at its own position and
 * destroys itself.
 */
#include "stage/pickups/item_spawner.h"

#include "stage/pickups/pick_up_item.h"

namespace tt {

TT_REGISTER(ItemSpawner)

void ItemSpawner::RegisterItem(int index) {
    _itemIndex = index;
    Start(BecomeItem());
}

Routine ItemSpawner::BecomeItem() {
    co_await Seconds(_timeToSpawn);
    // An index outside the list throws here.
    Instantiate(_items.at(_itemIndex), Position());
    Destroy(Owner());
}

void ItemSpawner::Check(Problems& problems) const {
    for (const Ref<Object>& item : _items) {
        problems.Require(item && item->Get<PickUpItem>(), "every item needs a PickUpItem");
    }
}

}  // namespace tt
