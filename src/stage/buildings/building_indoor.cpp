/*
 * Decides each frame whether the building's front should be clear, and runs one half-second fade
 * at a time to get there. The doors report their opening through an event, which switches the rule
 * from pulsing to following the hero.
 */
#include "stage/buildings/building_indoor.h"

#include "characters/units/unit_base.h"
#include "core/targeting/hit_box.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "stage/buildings/door_building.h"
#include "stage/buildings/sprite_fade.h"

namespace tt {

TT_REGISTER(BuildingIndoor)

void BuildingIndoor::OnStart() {
    // The feet count too, because an invulnerable fighter's hurt boxes are off.
    _heroLayers = LayerMask::Of({"Player", "GroundCollider"});
    for (const Doors& entry : _door) entry.door->OnOpened.Add(this, &BuildingIndoor::Door_OnOpened);
}

void BuildingIndoor::OnFrame() {
    // A running fade is left to finish, so a hero who steps out midway is noticed only afterwards.
    if (_fade.IsRunning()) return;
    // With no door open the wish is the opposite of the present state, so each finished fade
    // starts the reverse one.
    const bool wantsClearView = _isAnyWayOpen ? isPlayerCurrentlyInsideBuilding() : !_isFGTransparant;
    if (wantsClearView == _isFGTransparant) return;
    _isFGTransparant = wantsClearView;
    const float end = wantsClearView ? 0 : 1;
    _fade = Start(LerpFade(GetSprites(_frontWallFadedContainer), 1 - end, end));
}

bool BuildingIndoor::isPlayerCurrentlyInsideBuilding() const {
    const auto isHero = [](const Ref<Collider>& collider) {
        const Ref<UnitBase> unit = collider->GetInParent<UnitBase>();
        return unit && unit->IsPlayerHero();
    };
    return std::ranges::any_of(Physics::OverlapBoxAll(_overlapInside->Position(), _overlapInside->size, _heroLayers),
                               isHero);
}

std::vector<Ref<SpriteRenderer>> BuildingIndoor::GetSprites(Ref<Object> spritesParent) {
    return spritesParent->GetAllInChildren<SpriteRenderer>(Inactive::Include);
}

}  // namespace tt
