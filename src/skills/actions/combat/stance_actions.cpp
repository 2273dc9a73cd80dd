/*
 * Copies flags set in content onto components of the fighter. Execute writes them once, with no
 * timer and no undo, so returning to the former state takes another action with the opposite
 * flags.
 */
#include "skills/actions/combat/stance_actions.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "engine/physics/collider.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(Action_Invulnerable)
TT_REGISTER(Action_ToggleCombatStat)
TT_REGISTER(Action_PassThroughAllies)

void Action_Invulnerable::OnCreate() { Defaults::Near(*this, _mainController); }

void Action_Invulnerable::Execute() {
    _mainController->unitBase->SetIsSemiInvulnerable(_isSemiInvulnerable);
    _mainController->unitBase->isFullInvulnerable = _isFullInvulnerable;
    // The flags say what is taken away, hence the inversion: an action that leaves both at false
    // switches both colliders on.
    _mainController->unitCollider->SetEnabled(!_isNoUnitCollider);
    _mainController->groundCollider->SetEnabled(!_isNoGroundCollider);
}

void Action_ToggleCombatStat::OnCreate() { Defaults::Near(*this, _characterTakeHit); }

void Action_ToggleCombatStat::Execute() { _characterTakeHit->isOnDefensive = _isOnDefensive; }

void Action_PassThroughAllies::OnCreate() { Defaults::Near(*this, _mainController); }

void Action_PassThroughAllies::Execute() {
    _mainController->stats->passThroughAlly = _passThroughAllies;
    // Follows the write to the stat, so the layer update can see the new value.
    _mainController->UpdateUnitColliderLayer();
}

}  // namespace tt
