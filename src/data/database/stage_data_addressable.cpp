/*
 * Passes a stage's data to RuntimeData when its scene starts, then destroys the object that
 * carried it. DataOf reads the same data from the scene's content without starting it.
 */
#include "data/database/stage_data_addressable.h"

#include "data/state/runtime_data.h"

namespace tt {

TT_REGISTER(StageDataAddressable)

Ref<StageData> StageDataAddressable::DataOf(const std::string& scene) {
    const std::string path = "scenes/" + scene;
    if (!Content::Exists(path)) return nullptr;
    const Ref<Object> root = Content::Load<Object>(path);
    // A scene without a root or without this component gives null, just like a missing scene.
    const Ref<StageDataAddressable> holder = root ? root->GetInChildren<StageDataAddressable>() : nullptr;
    return holder ? holder->stageData : nullptr;
}

void StageDataAddressable::OnStart() {
    RuntimeData::Instance()->StageDataLoaded(stageData);
    Destroy(Owner());
}

void StageDataAddressable::Check(Problems& problems) const { problems.Require(stageData.WasSet(), "needs stageData"); }

}  // namespace tt
