#include "match/panels/ui_versus.h"

#include "data/state/runtime_data.h"

namespace tt {

TT_REGISTER(UI_Versus)

void UI_Versus::OpenPanel() {
    RuntimeData& runtime = *RuntimeData::Instance();
    // A duel does not spend the token.
    if (runtime.IsUseDominatorAura()) runtime.DailyMission().playerHasToken = true;
    runtime.SaveData();
    runtime.SaveDailyData();
    Open();
}

}  // namespace tt
