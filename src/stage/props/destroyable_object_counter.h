#pragma once

#include "core/singleton.h"
#include "engine/core.h"

#include <vector>

namespace tt {

/// Announces the destroyable things that enter and leave play.
class DestroyableObjectCounter : public SceneSingleton<DestroyableObjectCounter> {
public:
    using DestroyableObjectEvent = Event<Ref<Object>>;

    std::vector<Ref<Object>> destroyableItems;
    DestroyableObjectEvent OnRegistered;
    DestroyableObjectEvent OnUnRegistered;

    void RegisterItem(Ref<Object> item);
    /// Is announced also for an item that was never registered.
    void UnRegisterItem(Ref<Object> item);

    TT_DESCRIBE(DestroyableObjectCounter, Component)
};

}  // namespace tt
