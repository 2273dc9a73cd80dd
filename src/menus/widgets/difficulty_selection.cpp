/*
 * Steps _index through the available difficulties and applies each choice to the mission
 * generator, the label and RuntimeData. The two buttons clamp the index and hand it to
 * ToggleDifficulty, which does the rest. The generator must have been named through
 * GetCurrentMissionStageInfo before that.
 */
#include "menus/widgets/difficulty_selection.h"

#include "data/state/runtime_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(DifficultySelection)

namespace {
constexpr int kGeneratedLevels = 3;  // The generator has tables for no more.
}  // namespace

void DifficultySelection::OnStart() {
    _btnNext->onClick.Add(this, &DifficultySelection::ToggleUpDificulty);
    _btnPrev->onClick.Add(this, &DifficultySelection::ToggleDownDificulty);
}

// Does not store the index, so the next step still counts from _index. An index outside the list
// throws at the first lookup, before anything is changed.
void DifficultySelection::ToggleDifficulty(int index) {
    const Difficulty chosen = _difficultyAvailable.at(index);
    // A fourth entry, index 3, is generated and labelled as Medium, while its own colour is used
    // and RuntimeData gets the difficulty really chosen.
    const Difficulty generated = index < kGeneratedLevels ? chosen : Difficulty::Medium;
    _currentMissionStageInfo->SetDifficulty(generated);
    _txtDifficulty->SetText(EnumName(generated));
    _txtDifficulty->color = _colorsTint.at(index);
    RuntimeData::Instance()->CurrentDifficulty = chosen;
    _btnPrev->Owner()->SetActive(index != 0);
    _btnNext->Owner()->SetActive(index < LastIndex());
}

void DifficultySelection::ToggleUpDificulty() {
    // At the last entry the index stays put and the same difficulty is applied again.
    if (_index < LastIndex()) ++_index;
    ToggleDifficulty(_index);
}

void DifficultySelection::ToggleDownDificulty() {
    if (_index > 0) --_index;
    ToggleDifficulty(_index);
}

void DifficultySelection::Check(Problems& problems) const {
    problems.Require(_colorsTint.size() == _difficultyAvailable.size(), "needs a colour for each difficulty");
}

}  // namespace tt
