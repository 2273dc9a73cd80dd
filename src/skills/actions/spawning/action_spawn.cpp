/*
 * Summons units through the stage's current spawn controller and fits each one to its summoner's
 * side. Execute pairs every entry with a position and a push, SpawnFromList creates and places the
 * unit, and SetSpawnedObjectComponent then passes on layer, targeting settings and alertness. The
 * broadcaster variant extends that last step to bind its units.
 */
#include "skills/actions/spawning/action_spawn.h"

#include "characters/ai/character_ai.h"
#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/presentation/character_visual.h"
#include "engine/physics/body.h"
#include "skills/defaults.h"
#include "skills/pooled_effects.h"
#include "skills/remote_activation.h"
#include "stage/spawning/spawner_controller.h"
#include "stage/stage_generator.h"

namespace tt {

TT_REGISTER(Action_Spawn)
TT_REGISTER(Action_Spawn_WithRemoteActivateBroadcaster)

void Action_Spawn::Execute() {
    // The casts come before the subtraction because size() is unsigned; an empty list thus gives
    // -1, which SpawnFromList takes as no entry. With three units and two positions, the position
    // indices are 0, 1 and 1.
    const int lastPosition = static_cast<int>(_spawnPositions.size()) - 1;
    const int lastForce = static_cast<int>(_spawnForces.size()) - 1;
    for (int i = 0; i < std::ssize(_spawnedObjects); ++i)
        SpawnFromList(i, std::min(i, lastPosition), std::min(i, lastForce));
}

void Action_Spawn::OnCreate() {
    // An owner that is already set stops the search for a unit, so Summoner returns it unless a
    // unit was set as well.
    if (!_owner) Defaults::Near(*this, _unitBase);
    Defaults::Itself(*this, _spawnPositions);
}

void Action_Spawn::SpawnFromList(int objInd, int posInd, int forceInd) {
    const Ref<StageGenerator> stage = StageGenerator::Instance();
    const Ref<Object> place = posInd >= 0 ? _spawnPositions.at(posInd) : nullptr;
    // A position that is switched off skips its unit, so disabling a point suppresses its summon.
    if (!stage || !stage->CurrentSpawnController() || !place || !place->IsActiveSelf()) return;

    const Ref<Object> unit = stage->CurrentSpawnController()->SpawnAlly(_spawnedObjects.at(objInd), place->Position());
    if (!unit) return;

    // The unit becomes a sibling of its summoner, not a child, so it does not move along with it.
    if (const Ref<Object> summoner = Summoner()) unit->SetParent(summoner->Parent());
    if (_isSpawnedAffectedByFacingDirection) PooledEffects::Mirror(unit, Sign(Owner()->Scale().x));
    if (const Ref<Body> body = unit->Get<Body>(); body && forceInd >= 0) body->AddImpulse(_spawnForces.at(forceInd));
    SetSpawnedObjectComponent(unit);
}

void Action_Spawn::SetSpawnedObjectComponent(Ref<Object> spawnedObject) {
    spawnedObject->SetLayer((Summoner() ? Summoner() : Owner())->GetLayer());
    HandOver::Settings(*this, spawnedObject);

    if (const Ref<CharacterMainController> fighter = spawnedObject->Get<CharacterMainController>()) {
        fighter->charVisual->SetBodySortingGroup(side == Faction::Player ? "Player" : "Enemy", false);
        fighter->AssignMainColliderLayer();
        fighter->UpdateUnitColliderLayer();
    }
    if (const Ref<CharacterCombat> combat = spawnedObject->Get<CharacterCombat>())
        combat->targetChainLerpLayer = targetLayer;
    ShareAlertness(spawnedObject);
}

Ref<Object> Action_Spawn::Summoner() const { return _unitBase ? _unitBase->Owner() : _owner; }

// When the summoner is no unit there is no alertness to copy, so true is passed. A unit without a
// CharacterAI leaves the new unit's detection range as it is.
void Action_Spawn::ShareAlertness(Ref<Object> spawnedObject) const {
    const Ref<CharacterAI> mind = spawnedObject->Get<CharacterAI>();
    if (!mind) return;
    if (!_unitBase) {
        mind->UpdateTargetDetectionRange(true);
    } else if (const Ref<CharacterAI> leader = _unitBase->Get<CharacterAI>()) {
        mind->UpdateTargetDetectionRange(leader->IsActivelySearching());
    }
}

void Action_Spawn_WithRemoteActivateBroadcaster::Execute() {
    // Signals before spawning, because the units of this call are bound only later, in
    // SetSpawnedObjectComponent, and are not meant by the signal.
    if (_invokeWhenExecuted && _remoteActivationBroadcaster) _remoteActivationBroadcaster->InvokeRemote(_invokeActive);
    Action_Spawn::Execute();
}

void Action_Spawn_WithRemoteActivateBroadcaster::OnCreate() {
    Action_Spawn::OnCreate();
    Defaults::Near(*this, _remoteActivationBroadcaster);
}

void Action_Spawn_WithRemoteActivateBroadcaster::SetSpawnedObjectComponent(Ref<Object> spawnedObject) {
    Action_Spawn::SetSpawnedObjectComponent(spawnedObject);
    // Hands the broadcaster on, so that a spawned object with remote actions of its own works with
    // the same one.
    if (const Ref<IHaveRemoteActivator> activator = spawnedObject->Get<IHaveRemoteActivator>()) {
        activator->SetRemoteActivationBroadcaster(_remoteActivationBroadcaster);
    }
    if (const Ref<RemoteActivationListener> listener = spawnedObject->Get<RemoteActivationListener>()) {
        listener->SetRemoteActivataion(_remoteActivationBroadcaster, _isDestroyedWhenDespawned, _isDespawnAfterDelay,
                                       _despawnDelay);
    }
}

}  // namespace tt
