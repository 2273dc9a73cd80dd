#pragma once

#include <string>
#include <vector>

#include "engine/core.h"
#include "match/hud/objectives/stage_objective_ui_data.h"

namespace tt {

class Image;
class SectionData;
class StageData;
class Text;

/// One row of a stage's objectives. A mode that it has no look for leaves it as it was.
class UI_StageObjective : public Component {
public:
    /// The section's first objective, with its figures.
    void SetNonLateGeneratedObjective(Ref<StageData> stage, Ref<SectionData> section);
    // Only the mode's name, for a stage that has yet to be made up.
    void SetLateGeneratedObjective(ObjectiveModeType mode);
    void SetPossibleObjective(ObjectiveModeType mode) { SetLateGeneratedObjective(mode); }

    void Check(Problems& problems) const override;

private:
    /// Also shows its icon.
    const StageObjectiveUiData* TakeLook(ObjectiveModeType mode);

    Ref<Image> _objectiveIcon;
    Ref<Text> _objectiveText;
    std::vector<StageObjectiveUiData> _objectiveUiDatas;
    // The placeholders in the messages.
    std::string _amountStringTag = "{amount}";
    std::string _targetStringTag = "{target}";
    std::string _escapeStringTag = "{escape}";

    TT_DESCRIBE(UI_StageObjective, Component, _objectiveIcon, _objectiveText, _objectiveUiDatas, _amountStringTag,
                _targetStringTag, _escapeStringTag)
};

}  // namespace tt
