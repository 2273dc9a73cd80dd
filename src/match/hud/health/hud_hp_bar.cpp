/*
 * Drives one health panel: portrait, health and armour strips, energy bar and hit shake. Show
 * fills it for a unit and, if it has no fighter yet, adopts that unit's through SetMainController,
 * which also subscribes to the armour events. From then on OnFrame picks the portrait from the
 * adopted fighter's state and plays the shake set up by HitHPBarShake. A later Show for another
 * unit does not replace the fighter, so SetMainController must be called for that.
 */
#include "match/hud/health/hud_hp_bar.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/armour/stagger_shield.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "data/definitions/characters.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "match/hud/health/ui_hp_bar_new_system.h"
#include "match/match_state.h"

namespace tt {
namespace {

constexpr float kHideWhenEmptyDelay = 0.5f;
constexpr float kDamagePerShakeUnit = 17;
constexpr float kMaxShakeAmount = 20;
constexpr float kDamagePerShakeSecond = 250;
constexpr float kMaxShakeSeconds = 1;

}  // namespace

TT_REGISTER(HUD_HpBar)

void HUD_HpBar::OnCreate() {
    // The rest position, from which each jolt is measured, so that jolts do not add up and move
    // the panel away.
    originalPos = Get<Rect>()->AnchoredPosition();
    if (!mainController) energyBarObject->SetActive(false);
}

void HUD_HpBar::OnFrame() {
    if (mainController) {
        const UnitBase& unit = *mainController->unitBase;
        const bool isHurting = unit.isHitted || unit.isStatusStun || unit.isKnockdown;
        const auto& visual = unit.unitData->visual;
        // A unit without a hurt picture keeps its avatar while it is hit, stunned or down.
        imgAvatar->sprite = isHurting && visual.hurt ? visual.hurt : visual.avatar;
    } else {
        GetStaggerArmorBar()->SetActive(false);
    }
    Shake();
}

void HUD_HpBar::Show(Ref<UnitBase> unitBase) {
    // The first argument is a share, not health points: 50 of 200 passes 0.25.
    Show(unitBase->currentHealth / unitBase->maxHealth, unitBase->unitData->visual.avatar, unitBase);
}

void HUD_HpBar::Show(float currentHP, Sprite avatar, Ref<UnitBase> unitBase) {
    // After the match the panel is no longer filled; only a non-boss's energy bar is still hidden.
    if (Match::IsOver()) {
        if (unitBase->type != UnitType::Boss) energyBarObject->SetActive(false);
        return;
    }
    if (!mainController) SetMainController(unitBase->Get<CharacterMainController>());

    txtCharacterName->text = unitBase->unitData->unitName;
    for (const Ref<UI_HPBarNewSystem>& strip : uiHpBar) strip->GetMaxValue(unitBase->maxHealth);
    ColorHealth(*unitBase);
    ShowArmor(*unitBase);
    InitializeEnergy(unitBase);
    imgFillHpBar->fillAmount = currentHP;
    imgAvatar->sprite = avatar;
    if (currentHP <= 0) CallAfter(kHideWhenEmptyDelay, "DisableHPBar", [this] { DisableHPBar(); });
}

void HUD_HpBar::ColorHealth(const UnitBase& unit) {
    // The secret character's segments bring their own colours, so its colour goes to the energy bar.
    const Ref<Characters> character = CharacterOnSide(player);
    const bool isRidaz = character && character->isRidaz;
    GetUiHpBar(1)->Recolor(isRidaz ? kWhite : unit.unitData->unitColorCode);
    if (isRidaz) imgEnergy->color = unit.unitData->unitColorCode;
}

void HUD_HpBar::ShowArmor(const UnitBase& unit) {
    const Ref<StaggerShield> shield = unit.unitData->hasStaggerShield ? unit.Get<StaggerShield>() : nullptr;
    // Needs both the flag in the unit's data and the component; if either is missing, the bar is
    // hidden.
    armorBarObject->SetActive(static_cast<bool>(shield));
    if (!shield) return;
    for (const Ref<UI_HPBarNewSystem>& strip : uiStaggerArmorBar) strip->GetMaxValue(shield->CurrentMaxStaggerShield());
}

void HUD_HpBar::ResetUIBarAll() {
    for (const Ref<UI_HPBarNewSystem>& strip : uiHpBar) strip->SetGotValue(false);
    for (const Ref<UI_HPBarNewSystem>& strip : uiStaggerArmorBar) strip->SetGotValue(false);
}

// Null frees the panel: OnFrame then hides the armour bar, and the next Show adopts its unit's
// fighter.
void HUD_HpBar::SetMainController(Ref<CharacterMainController> fighter) {
    mainController = fighter;
    if (!fighter) return;
    ReApplyStaggerArmorBar(fighter->unitBase);
    imgFillStaggerArmorBar->fillAmount = 1;
    InitializeEnergy(fighter->unitBase);
}

void HUD_HpBar::ReApplyStaggerArmorBar(Ref<UnitBase> unit) {
    // Must be set before InitializeArmor, which returns at once while it is false.
    isStaggerArmorFilled = static_cast<bool>(unit->Get<StaggerShield>());
    InitializeArmor();
}

void HUD_HpBar::InitializeEnergy(Ref<UnitBase> unit) { energyBarObject->SetActive(unit->type == UnitType::Boss); }

void HUD_HpBar::InitializeArmor() {
    if (!mainController || !isStaggerArmorFilled) return;
    const bool hasArmor = mainController->Data().hasStaggerShield;
    GetStaggerArmorBar()->SetActive(hasArmor);

    const Ref<StaggerShield> shield = mainController->Get<StaggerShield>();
    // Remembering the shield keeps a repeated call from subscribing to it twice, which would run
    // each handler twice per event.
    if (!hasArmor || !shield || shield == _watchedShield) return;
    _watchedShield = shield;
    shield->Updated.Add(this, &HUD_HpBar::OnArmorUpdated);
    shield->MaxUpdated.Add(this, &HUD_HpBar::OnArmorMaxUpdated);
    shield->Toggled.Add(this, &HUD_HpBar::OnArmorToggled);
}

void HUD_HpBar::OnArmorUpdated(float ratio) {
    if (isStaggerArmorFilled) imgFillStaggerArmorBar->fillAmount = Clamp01(ratio);
}

void HUD_HpBar::OnArmorMaxUpdated(float max) {
    if (!isStaggerArmorFilled) return;
    for (const Ref<UI_HPBarNewSystem>& strip : uiStaggerArmorBar) strip->UpdateMaxValue(max);
}

void HUD_HpBar::OnArmorToggled(bool isUp) {
    // The strips take the opposite value: true when the shield goes down.
    for (const Ref<UI_HPBarNewSystem>& strip : uiStaggerArmorBar) strip->ToggleAnimator(!isUp);
}

Ref<Object> HUD_HpBar::GetStaggerArmorBar() const { return imgFillStaggerArmorBar->Owner(); }

// While the energy image is inactive its fill is left alone, and the full indicator stays off even
// at 1.
void HUD_HpBar::UpdateUltiEnergy(float energyFill) {
    const bool isShown = imgFillUltiEnergy->Owner()->IsActive();
    if (isShown) UpdateUltiUseTimeLeft(energyFill);
    imgUltBarFullIndicator->SetActive(isShown && energyFill >= 1);
}

void HUD_HpBar::UpdateUltiUseTimeLeft(float percentage) {
    imgFillUltiEnergy->fillAmount = percentage;
    imgFillUltiEnergyHeader->fillAmount = percentage;
}

// A hit of 85 gives a jolt of 85 / 17 = 5 for 85 / 250 = 0.34 s. The caps are reached at 340 and
// 250 damage. A new hit replaces the running shake, even a stronger one.
void HUD_HpBar::HitHPBarShake(float damage) {
    shakeAmount = std::min(damage / kDamagePerShakeUnit, kMaxShakeAmount);
    shakeDuration = std::min(damage / kDamagePerShakeSecond, kMaxShakeSeconds);
}

// Picks a new random offset each frame, no longer than shakeAmount. The timer runs on unscaled
// time, so a slowed or stopped game does not draw the shake out, and once it reaches 0 the panel
// is back exactly at rest.
void HUD_HpBar::Shake() {
    const Vec2 jolt = shakeDuration > 0 ? _jitter.InsideUnitCircle() * shakeAmount : Vec2();
    shakeDuration = std::max(0.0f, shakeDuration - Time::UnscaledDelta());
    Get<Rect>()->SetAnchoredPosition(originalPos + jolt);
}

void HUD_HpBar::Check(Problems& problems) const {
    problems.Require(uiHpBar.size() == 2 && uiStaggerArmorBar.size() == 2, "needs two strips of each kind");
    problems.Require(imgFillHpBar && imgFillHpBar->Get<Mask>(), "imgFillHpBar must mask the full strip");
}

}  // namespace tt
