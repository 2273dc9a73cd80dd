/*
 * Instantiates the bar prefab under the HUD's world canvas when enabled, hands it the unit and the
 * object to follow, and destroys it when disabled. Where the HUD, its canvas or the prefab is
 * absent, no bar is made until the next enable.
 */
#include "characters/fighters/presentation/character_world_health_bar_generator.h"

#include "characters/units/unit_base.h"
#include "engine/ui/canvas.h"
#include "match/hud/hud_arena.h"

namespace tt {

TT_REGISTER(CharacterWorldHealthBarGenerator)

void CharacterWorldHealthBarGenerator::OnEnable() {
    const Ref<HUD_Arena> hud = HUD_Arena::Instance();
    if (!hud || !hud->WorldCanvas() || !_worldHpBarPrefab) return;
    _worldSceneHpBar = Instantiate(_worldHpBarPrefab, hud->WorldCanvas()->Owner())->Get<WorldSceneHpBar>();
    if (!_worldSceneHpBar) return;
    _worldSceneHpBar->InitiateHpBar(_unitBase ? _unitBase : GetInParent<UnitBase>(),
                                    _trackedTransform ? _trackedTransform : Owner(), _hpBarScale, _hpBarType);
}

void CharacterWorldHealthBarGenerator::OnDisable() {
    if (const Ref<WorldSceneHpBar> bar = std::exchange(_worldSceneHpBar, {})) bar->DestroyHpBar();
}

// The type is kept as well, so a bar made by a later enable starts with it.
void CharacterWorldHealthBarGenerator::UpdateHpBarType(HpBarType type, Ref<UnitBase> unit) {
    _hpBarType = type;
    if (_worldSceneHpBar) _worldSceneHpBar->UpdateHpBarType(type, unit);
}

}  // namespace tt
