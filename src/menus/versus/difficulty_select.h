#pragma once

#include "engine/core.h"

namespace tt {

using DifficultySelectEvent = Event<int>;

/// Steps the computer's skill in a duel from 0 (Easy) to 3 (Ultra).
class DifficultySelect : public Component {
public:
    DifficultySelectEvent onDifficultyChange;

    /// A step of 0 puts the level on show back into force, after a stage has set its own.
    void SelectDifficulty(int indexAdd);

protected:
    void OnStart() override;

private:
    int difficultyIndex = 0;
    /// The arrows, each hidden where it could step no further.
    Ref<Object> _btnEasier;
    Ref<Object> _btnHarder;

    TT_DESCRIBE(DifficultySelect, Component, difficultyIndex, onDifficultyChange, _btnEasier, _btnHarder,
                SelectDifficulty)
};

}  // namespace tt
