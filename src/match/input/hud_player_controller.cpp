/*
 * Copies a fighter's skill state onto the buttons. Nothing is shown until AssignPlayer has
 * supplied the fighter, set up the icons from its data and subscribed to its lock. From then on
 * each frame reads the cooldowns and the ultimate gauge afresh, while the lock indicators change
 * only when the lock reports a toggle. Every value goes to all entries of its list, so the layouts
 * agree whichever is visible.
 */
#include "match/input/hud_player_controller.h"

#include "characters/fighters/character_direction_locker.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_skill.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/input/controller_icon.h"
#include "match/show_all.h"

namespace tt {
namespace {

constexpr float kCoolingIconAlpha = 0.2f;
constexpr int kReadyIndicatorSiblingIndex = 2;

struct Cooldown {
    float left;
    float whole;
    int shownSeconds;
};

void ShowCooldown(Cooldown cooldown, std::span<const Ref<Image>> fills, std::span<const Ref<Text>> texts,
                  std::span<const Ref<Image>> icons) {
    const bool isCooling = cooldown.left > 0;
    // A cooldown of 8 s with 2 s left fills 0.75 of the image. A whole of 0 counts as full and
    // keeps the division from running.
    for (const Ref<Image>& fill : fills) fill->fillAmount = cooldown.whole > 0 ? 1 - cooldown.left / cooldown.whole : 1;
    for (const Ref<Text>& text : texts) text->text = isCooling ? std::to_string(cooldown.shownSeconds) : "";
    for (const Ref<Image>& icon : icons) {
        icon->color = ControllerIcon::SetColorAlpha(*icon, isCooling ? kCoolingIconAlpha : 1);
    }
}

}  // namespace

TT_REGISTER(HUD_PlayerController)

void HUD_PlayerController::AssignPlayer(Ref<CharacterMainController> fighter) {
    player = fighter;
    if (const Ref<CharacterDirectionLocker> locker = fighter->charDirectionLocker) {
        locker->LockToggled.Add(this, &HUD_PlayerController::TargetLockToggledHandler);
    }
    for (const Ref<ControllerIcon>& icons : iconControl) icons->InitializeCharacterUI(fighter->Data());
}

void HUD_PlayerController::TargetLockToggledHandler(bool isLocked) { ShowAll(targetLockIndicator, isLocked); }

void HUD_PlayerController::OnFrame() {
    if (!player) return;
    ShowCooldowns();
    ShowUltimate();
}

void HUD_PlayerController::ShowCooldowns() {
    // One counts whole seconds and the other rounds.
    const CharacterSkill& skill = *player->skill;
    // With 2.7 s left, A shows 2 and D shows 3. A shows 0 during its last second, since the text
    // is emptied only when nothing is left.
    ShowCooldown({skill.cdSkillA, skill.UsedBasedCdSkillA(), static_cast<int>(skill.cdSkillA)}, imgSkillACd,
                 txtSkillACooldownTime, imgIconSkillA);
    ShowCooldown({skill.cdSkillD, skill.UsedBasedCdSkillD(), RoundToInt(skill.cdSkillD)}, imgSkillDCd,
                 txtSkillDCooldownTime, imgIconSkillD);
}

void HUD_PlayerController::ShowUltimate() {
    const CharacterSkill& skill = *player->skill;
    const float fill = skill.UltimateGauge();
    for (const Ref<Image>& header : imgEnergyFillHeader) header->fillAmount = fill;
    for (const Ref<ControllerIcon>& icons : iconControl) {
        icons->SetSkillU(fill);
        icons->SetActiveUltimateReady(skill.cdSkillUReady);
    }
    for (const Ref<Object>& indicator : ultimateReadyIndicators) {
        // The place among the siblings is set only as the indicator goes from hidden to shown, not
        // in every ready frame.
        if (skill.cdSkillUReady && !indicator->IsActiveSelf()) indicator->SetSiblingIndex(kReadyIndicatorSiblingIndex);
        indicator->SetActive(skill.cdSkillUReady);
    }
}

}  // namespace tt
