#pragma once

#include <vector>

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

class Button;
class MissionStageInfo;
class Text;

/// Steps through the difficulties of a free mission.
class DifficultySelection : public Component {
public:
    int _index = 1;

    void ToggleDifficulty(int index);
    void ToggleUpDificulty();
    void ToggleDownDificulty();
    /// Names the generator whose difficulty it sets.
    void GetCurrentMissionStageInfo(Ref<MissionStageInfo> info) { _currentMissionStageInfo = info; }

    void Check(Problems& problems) const override;

protected:
    void OnStart() override;

private:
    int LastIndex() const { return static_cast<int>(_difficultyAvailable.size()) - 1; }

    Ref<Text> _txtDifficulty;
    Ref<Button> _btnNext, _btnPrev;
    std::vector<Difficulty> _difficultyAvailable{Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};
    std::vector<Color> _colorsTint;  ///< One for each of those.
    Ref<MissionStageInfo> _currentMissionStageInfo;

    TT_DESCRIBE(DifficultySelection, Component, _index, _txtDifficulty, _btnNext, _btnPrev, _difficultyAvailable,
                _colorsTint)
};

}  // namespace tt
