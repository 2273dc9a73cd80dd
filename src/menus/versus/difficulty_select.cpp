/*
 * Keeps the duel's difficulty between 0 and 3, stores it in RuntimeData and tells the listeners.
 */
#include "menus/versus/difficulty_select.h"

#include "data/state/runtime_data.h"

namespace tt {

TT_REGISTER(DifficultySelect)

namespace {

constexpr int kUltra = 3;
constexpr float kRestoreDelay = 0.2f;

}  // namespace

void DifficultySelect::OnStart() {
    // The saved level is applied as a step: from index 0, a saved 2 gives 2.
    CallAfter(kRestoreDelay,
              [this] { SelectDifficulty(std::clamp(RuntimeData::Instance()->VersusDifficulty(), 0, kUltra)); });
}

void DifficultySelect::SelectDifficulty(int indexAdd) {
    // At 3 a step of 1 stays at 3, and is still stored and announced.
    difficultyIndex = std::clamp(difficultyIndex + indexAdd, 0, kUltra);
    RuntimeData::Instance()->SetVersusDifficulty(difficultyIndex);
    if (_btnEasier) _btnEasier->SetActive(difficultyIndex > 0);
    if (_btnHarder) _btnHarder->SetActive(difficultyIndex < kUltra);
    onDifficultyChange.Raise(difficultyIndex);
}

}  // namespace tt
