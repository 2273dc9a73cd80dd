#include "data/definitions/stage_info.h"

namespace tt {

TT_REGISTER(StageInfo)

void StageInfo::Check(Problems& problems) const {
    if (stageDataAddress.empty()) {
        problems.Require(stage.WasSet(), "needs a stage or a stageDataAddress");
    } else {
        problems.Require(Scenes::Exists(stageDataAddress), "there is no scene '{}'", stageDataAddress);
    }

    const Ref<Characters> prize = unlockCharacter.character;
    problems.Require(useUnlockCharacter == prize.WasSet(), "useUnlockCharacter and unlockCharacter go together");
    if (!prize) return;
    const int costume = unlockCharacter.costumeIndex;
    problems.Require(costume >= 0 && costume < prize->CostumeAmount(), "the character has no costume {}", costume);
    problems.Require(!prize->isDominator && !prize->isUnlockByDna, "DNA and Dominator characters are no stage rewards");
}

}  // namespace tt
