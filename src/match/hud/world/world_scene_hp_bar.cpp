/*
 * Ties a health bar to a unit: InitiateHpBar subscribes to the unit's events, after which healing
 * and damage move the slider and death destroys the bar. Following is separate, and goes by the
 * tracked object late in each frame. The look comes from the HpBarData of the bar's type, coloured
 * by the unit's faction.
 */
#include "match/hud/world/world_scene_hp_bar.h"

#include "characters/units/unit_base.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace tt {

TT_REGISTER(WorldSceneHpBar)

void WorldSceneHpBar::InitiateHpBar(Ref<UnitBase> trackedUnitBase, Ref<Object> trackedUnitTransform, Vec3 hpBarScale,
                                    HpBarType hpBarType) {
    _trackedUnitBase = trackedUnitBase;
    _trackedUnitTransform = trackedUnitTransform;
    // Only stored here. OnStart applies it, so a call made after the start needs UpdateHpBarType
    // for the look to change.
    _hpBarType = hpBarType;
    Owner()->SetLocalScale(hpBarScale);
    // Without a unit the bar still follows its object, but no event moves or removes it.
    if (!trackedUnitBase) return;
    trackedUnitBase->OnRecieveHp.Add(this, &WorldSceneHpBar::UpdateHpBar);
    trackedUnitBase->OnDecreaseHp.Add(this, &WorldSceneHpBar::UpdateHpBar);
    trackedUnitBase->OnDie.Add(this, &WorldSceneHpBar::DestroyHpBar);
}

void WorldSceneHpBar::OnLateFrame() {
    if (_trackedUnitTransform) Owner()->SetPosition(_trackedUnitTransform->Position());
}

void WorldSceneHpBar::UpdateHpBar() {
    // The slider takes the share of health that is left, not the amount.
    if (_trackedUnitBase) _hpBarSlider->SetValue(_trackedUnitBase->currentHealth / _trackedUnitBase->maxHealth);
}

void WorldSceneHpBar::UpdateHpBarType(HpBarType hpBarType, Ref<UnitBase> unitBase) {
    _hpBarType = hpBarType;
    switch (hpBarType) {
        case HpBarType::Normal: return SetHpBarData(_normalUnitHpBar, unitBase);
        case HpBarType::Special: return SetHpBarData(_specialUnitHpBar, unitBase);
        case HpBarType::Objective: return SetHpBarData(_objectiveUnitHpBar, unitBase);
    }
}

void WorldSceneHpBar::SetHpBarData(const HpBarData& data, Ref<UnitBase> unit) {
    const Faction side = unit ? unit->unitFaction : Faction::None;
    // A missing unit, or one of neither side, leaves the sprites in their own colours, as white
    // does not tint.
    const Color color = side == Faction::Enemy    ? data.EnemyColor()
                        : side == Faction::Player ? data.AllyColor()
                                                  : kWhite;
    _handleImage->sprite = data.HandleSprite();
    _fillImage->sprite = data.FillSprite();
    _fillImage->color = color;
    _statusIcon->sprite = data.IconSprite();
    _statusIcon->color = color;
    // A look without an icon hides the object, since an image with no sprite could still draw a
    // plain block.
    _statusIcon->Owner()->SetActive(static_cast<bool>(data.IconSprite()));
}

void WorldSceneHpBar::DestroyHpBar() { Destroy(Owner()); }

}  // namespace tt
