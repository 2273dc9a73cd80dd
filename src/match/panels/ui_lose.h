#pragma once

#include "match/panels/end_panel.h"

namespace tt {

class RuntimeData;
class StageInfo;

/// The panel after a lost stage or mission.
class UI_Lose : public EndPanel {
public:
    void OpenPanel(Ref<StageInfo> stageInfo, Ref<RuntimeData> runtimeData);
    void OpenPanel(Ref<MissionStageInfo> missionStageInfo, Ref<RuntimeData> runtimeData);

    TT_DESCRIBE(UI_Lose, EndPanel)
};

}  // namespace tt
