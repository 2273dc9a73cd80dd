/*
 * Draws a stage button from its StageInfo. SetStageInfo stores the stage, and UpdateStageInfo then
 * rebuilds the look from two flags, unlocked and done, and from the kind of stage. The kind picks
 * one entry among the locked or the unlocked variants, and Tint colours that entry if the stage is
 * open.
 */
#include "menus/campaign/btn_stage_selection.h"

#include "data/definitions/stage_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "menus/object_lists.h"

namespace tt {

TT_REGISTER(RewardNotification)
TT_REGISTER(Btn_StageSelection)

void RewardNotification::SetActive(bool isActive, Color color, bool isChangeContainerColor, bool isChangeIconColor) {
    if (isChangeContainerColor) imgContainer->color = color;
    if (isChangeIconColor) imgIcon->color = color;
    SetActive(isActive);
}

void Btn_StageSelection::SetStageInfo(Ref<StageInfo> stageInfo) {
    _currentStageInfo = stageInfo;
    UpdateStageInfo();
}

void Btn_StageSelection::UpdateStageInfo() {
    // Until a stage is set, the button keeps the look that it has.
    if (!_currentStageInfo) return;
    const StageInfo& stage = *_currentStageInfo;
    const bool isOpen = stage.status->isUnlocked;
    const bool isDone = stage.status->hasDone;
    // The kind serves as an index into both lists of variants and the list of sizes, so a new
    // UIStageType needs an entry in each; at() throws on a missing one.
    const int kind = static_cast<int>(stage.stageBoxData.stageType);

    _stageButton->interactable = isOpen;
    SetAllActive(_lockedBase, !isOpen);
    SetAllActive(_unlockedBase, isOpen);
    _rectTransform->SetSizeDelta(isOpen ? _sizeVariants.at(kind) : _lockedSize);
    SetText(stage.stageBoxData.stageType == UIStageType::Normal ? stage.stageBoxData.stageShortName : "");

    // Everything goes off before one variant goes on. In the other order, an object that two
    // variants share could end up hidden.
    for (const StageButtonVariant& other : _unlockedDisplayVariants) SetAllActive(other._visuals, false);
    for (const StageButtonVariant& other : _lockedDisplayVariants) SetAllActive(other._visuals, false);
    const StageButtonVariant& variant = (isOpen ? _unlockedDisplayVariants : _lockedDisplayVariants).at(kind);
    SetAllActive(variant._visuals, true);
    // A locked stage shows neither indicator, even if it is marked as done.
    SetAllActive(_stageClearedIndicators, isOpen && isDone);
    SetAllActive(_stageUnclearedIndicators, isOpen && !isDone);
    if (isOpen) Tint(variant, isDone);

    // A mode that it opens is not worth a badge.
    const bool hasPrize = stage.UseUnlockCharacter() || stage.UseUnlockCampaign() || stage.UseUnlockRidaz();
    // This does not ask whether the stage is open, so a locked stage with a prize wears the badge
    // too.
    _rewardNotification->SetActive(hasPrize && !isDone);
}

void Btn_StageSelection::SetText(std::string_view label) {
    for (const Ref<Text> text : _bottonTexts) text->SetText(label);
}

void Btn_StageSelection::Tint(const StageButtonVariant& variant, bool isCleared) {
    ColorAll(variant._maskableOutlines, variant._outlineColor.For(isCleared));
    ColorAll(variant._maskableOverlays, variant._overlayColor.For(isCleared));
    ColorAll(variant._maskableSigns, variant._signColor.For(isCleared));
    if (isCleared) ColorAll(_tintImages, _stageClearedTintColor);
}

void Btn_StageSelection::Check(Problems& problems) const {
    constexpr std::size_t kKinds = kEnumCount<UIStageType>;
    problems.Require(_lockedDisplayVariants.size() == kKinds && _unlockedDisplayVariants.size() == kKinds &&
                         _sizeVariants.size() == kKinds,
                     "needs a locked look, an open look and a size for each kind of stage");
}

}  // namespace tt
