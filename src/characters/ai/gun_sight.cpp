/*
 * Starts an aim in OnFrame once the reload is over and a foe is in range, then moves and shows the
 * marker in OnLateFrame. The two share _foe and _spot: the spot follows the foe during the aim and
 * stays fixed while the shot is fired.
 */
#include "characters/ai/gun_sight.h"

#include "characters/ai/character_ai.h"
#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/units/stats.h"
#include "engine/physics/physics.h"
#include "engine/render/ribbon.h"
#include "match/hud/world/fx_aim_circle_snipe.h"

namespace tt {

TT_REGISTER(GunSight)

void GunSight::Check(Problems& problems) const {
    problems.Require(_marker.WasSet(), "needs a marker");
    problems.Require(Get<CharacterMainController>() && Get<CharacterAI>(), "belongs on a computer fighter's root");
}

void GunSight::OnCreate() {
    _fighter = Get<CharacterMainController>();
    _brain = Get<CharacterAI>();
}

void GunSight::OnFrame() {
    if (_fighter->stats->isAiming) {
        // Refilled for as long as the aim lasts, so the countdown begins when it ends.
        _reloadLeft = _reloadTime;
        return;
    }
    _reloadLeft -= Time::Delta();
    // The countdown runs on while the fighter cannot move or is in the air, so a late aim can
    // start on the first frame that allows it.
    if (_reloadLeft > 0 || !_fighter->CekStatusCanUse(SkillType::Move) || !_fighter->stats->onGround) return;

    _foe = FoeInRange();
    if (!_foe) return;
    _spot = SpotOf(_foe);
    // Placed before the call, so that the marker is already on the foe when the combat receives
    // it.
    _marker->SetPosition(_spot);
    _fighter->combat->TargetFound(_marker);
}

void GunSight::OnLateFrame() {
    const bool isAiming = _fighter->stats->isAiming && _fighter->CekStatusCanUse(SkillType::StateCombat);
    const bool isFiring = isAiming && _fighter->stats->isAction;
    if (isAiming && !isFiring && _foe) _spot = SpotOf(_foe);
    // Kept full while firing and run down afterwards. With a linger time of 0 the marker goes as
    // soon as the aim ends.
    _lingerLeft = isFiring ? _lingerTime : _lingerLeft - Time::Delta();

    // The marker hangs from the fighter, so it is put back after every step and turn.
    _marker->SetPosition(_spot);
    _marker->SetActive(isAiming || _lingerLeft > 0);
    // The moment the gunner fires, its circle shows that the aim is locked. Showing the marker again resets it.
    if (isFiring && !_wasFiring)
        if (const Ref<FX_Aim_Circle_Snipe> circle = _marker->Get<FX_Aim_Circle_Snipe>()) circle->AimLocked();
    // Updated after the test above, which needs the last frame's value to notice the first frame
    // of firing.
    _wasFiring = isFiring;
    if (!_beam) return;
    _beam->SetEnabled(isAiming);
    if (isAiming) _beam->points = {Vec2(_beam->Position()), _spot};
}

Ref<Object> GunSight::FoeInRange() const {
    // A disabled brain no longer refreshes its target, so it counts as having none.
    const Ref<Object> foe = _brain->IsEnabled() ? _brain->Target().NearestUnit() : nullptr;
    return foe && length(Vec2(foe->Position() - Position())) <= _range ? foe : nullptr;
}

Vec2 GunSight::SpotOf(Ref<Object> foe) const {
    const Ref<CharacterMainController> fighter = foe->Get<CharacterMainController>();
    if (!_aimsAtFeet || !fighter) return foe->Position();
    // The bottom edge of the ground collider gives the height of the feet. A foe that is no
    // fighter is aimed at by its position instead.
    return {foe->Position().x, fighter->groundCollider->WorldBounds().min.y};
}

}  // namespace tt
