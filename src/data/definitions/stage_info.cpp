/*
 * Checks where a campaign stage gets its data from and whether the prizes it grants fit together.
 */
#include "data/definitions/stage_info.h"

#include "data/database/stage_data_addressable.h"

namespace tt {

TT_REGISTER(StageInfo)

void StageInfo::Check(Problems& problems) const {
    // Without an address the stage itself must be given; with one, the named scene must exist and
    // yield a stage in Campaign mode.
    if (stageDataAddress.empty()) {
        problems.Require(stage.WasSet(), "needs a stage or a stageDataAddress");
    } else {
        problems.Require(Scenes::Exists(stageDataAddress), "there is no scene '{}'", stageDataAddress);
        const Ref<StageData> data = StageDataAddressable::DataOf(stageDataAddress);
        problems.Require(data && data->gameMode == GameMode::Campaign, "'{}' must hand over a campaign stage",
                         stageDataAddress);
    }
    // The stage's panel has room for a portal part only where it shows no other prize.
    problems.Require(
        !useUnlockRidaz || (ridazPart.sprite && !ridazPart.name.empty() && !useUnlockCharacter && !useUnlockCampaign),
        "a portal part needs a sprite and a name, and a stage without a costume or a campaign to give");

    const Ref<Characters> prize = unlockCharacter.character;
    // Fails both ways: for the flag without a character, and for a character without the flag.
    problems.Require(useUnlockCharacter == prize.WasSet(), "useUnlockCharacter and unlockCharacter go together");
    if (!prize) return;
    const int costume = unlockCharacter.costumeIndex;
    // Costumes count from 0, so a character with 3 of them accepts 0 to 2.
    problems.Require(costume >= 0 && costume < prize->CostumeAmount(), "the character has no costume {}", costume);
    problems.Require(!prize->isDominator && !prize->isUnlockByDna, "DNA and Dominator characters are no stage rewards");
}

}  // namespace tt
