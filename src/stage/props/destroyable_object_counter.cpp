/*
 * Keeps the list of destroyable objects and announces arrivals and departures. Both events are
 * raised before the list changes, so a listener that reads it still sees the old contents.
 */
#include "stage/props/destroyable_object_counter.h"

namespace tt {

TT_REGISTER(DestroyableObjectCounter)

void DestroyableObjectCounter::RegisterItem(Ref<Object> item) {
    OnRegistered.Raise(item);
    destroyableItems.push_back(item);
}

void DestroyableObjectCounter::UnRegisterItem(Ref<Object> item) {
    OnUnRegistered.Raise(item);
    const auto listed = std::ranges::find(destroyableItems, item);
    // Removes one entry for each call, so an item registered twice stays listed once.
    if (listed != destroyableItems.end()) destroyableItems.erase(listed);
}

}  // namespace tt
