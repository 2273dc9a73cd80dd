#include "data/definitions/characters.h"

#include "core/utils/list_utils.h"
#include "engine/animation/clip.h"

namespace tt {

TT_REGISTER(Characters)

bool Characters::IsCostumeUnlocked(int costume) const {
    return ListUtils::HasIndex(isCharacterStatus, costume) && isCharacterStatus[costume];
}

bool Characters::UnlockCostume(int costume) {
    if (!ListUtils::HasIndex(isCharacterStatus, costume) || isCharacterStatus[costume]) return false;
    isCharacterStatus[costume] = true;
    return true;
}

bool Characters::IsUnlocked() const {
    if (isRidaz) return !isCharacterStatus.empty() && isCharacterStatus.back();
    return ListUtils::Contains(isCharacterStatus, true);
}

bool Characters::IsAllCostumeCollected() const { return !ListUtils::Contains(isCharacterStatus, false); }

void Characters::Check(Problems& problems) const {
    const auto requireCostumes = [&](const auto& list, std::string_view name) {
        problems.Require(std::ssize(list) == costumeAmount, "{} needs {} entries", name, costumeAmount);
    };
    requireCostumes(charactersInfo, "charactersInfo");
    requireCostumes(prefabCharacter, "prefabCharacter");
    requireCostumes(characterUnlockStages, "characterUnlockStages");
    requireCostumes(prefabCharacterVisual, "prefabCharacterVisual");
    requireCostumes(costumeDisplays, "costumeDisplays");
    requireCostumes(costumeStarDisplay, "costumeStarDisplay");
    problems.Require(isDominator || !isRidaz, "the secret character is a Dominator");
}

}  // namespace tt
