/*
 * Answers which costumes of a playable character are owned, records newly won ones and checks the
 * character's content. The queries and UnlockCostume share isCharacterStatus, a list of flags that
 * OnLoaded sizes to costumeAmount. Check compares the lists kept for each costume with that same
 * amount, then tries the menu clips on the menu models.
 */
#include "data/definitions/characters.h"

#include "core/utils/list_utils.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"

namespace tt {
namespace {

/// Binds the menus' clips on a copy of the model, as the menus put them on it.
void CheckMenuClips(Ref<Object> original, Ref<ClipSet> clips, Problems& problems) {
    if (!original || original->ChildCount() == 0) return;
    const Ref<Object> holder = Object::Create("Menu Model Check");
    holder->SetActive(false);
    const Ref<Object> model = Instantiate(original, holder);
    if (const Ref<Animator> animator = model->Child(0)->Get<Animator>()) {
        animator->SetClips(clips);
        // Collected apart, so that each message can be passed on with the model's name in front.
        Problems found;
        animator->Check(found);
        for (const std::string& problem : found.found) {
            problems.Require(false, "in the menus' model {}: {}", original->Name(), problem);
        }
    }
    DestroyNow(holder);
}

}  // namespace

TT_REGISTER(Characters)

bool Characters::IsCostumeUnlocked(int costume) const {
    return ListUtils::HasIndex(isCharacterStatus, costume) && isCharacterStatus[costume];
}

bool Characters::UnlockCostume(int costume) {
    // An unknown costume and one already owned both give false, so a second unlock of the same
    // costume changes nothing.
    if (!ListUtils::HasIndex(isCharacterStatus, costume) || isCharacterStatus[costume]) return false;
    isCharacterStatus[costume] = true;
    return true;
}

bool Characters::IsUnlocked() const {
    // The empty test guards back(), which is undefined on an empty list.
    if (isRidaz) return !isCharacterStatus.empty() && isCharacterStatus.back();
    return ListUtils::Contains(isCharacterStatus, true);
}

// A list without entries counts as complete, since it holds no false.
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
    // The selection panel, the arena screen and the duel's result show it.
    problems.Require(characterLogo.LogoBase() && characterLogo.LogoImage(),
                     "characterLogo needs a logoBase and a logoImage");
    // This must stay behind the other checks: without menu clips there is nothing to bind, and the
    // return skips whatever follows.
    if (!menuAnimatorOverrideController) return;
    for (const auto* models : {&prefabCharacterVisual, &prefabRidazVisual}) {
        for (const Ref<Object>& model : *models) CheckMenuClips(model, menuAnimatorOverrideController, problems);
    }
}

}  // namespace tt
