#include "data/database/stage_data_addressable.h"

#include "data/state/runtime_data.h"

namespace tt {

TT_REGISTER(StageDataAddressable)

void StageDataAddressable::OnStart() {
    RuntimeData::Instance()->StageDataLoaded(stageData);
    Destroy(Owner());
}

void StageDataAddressable::Check(Problems& problems) const { problems.Require(stageData.WasSet(), "needs stageData"); }

}  // namespace tt
