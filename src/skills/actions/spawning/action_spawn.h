#pragma once

#include "skills/actions/action.h"
#include "skills/hand_over.h"

#include <vector>

namespace tt {

class UnitBase;

/// Summons allies, which then fight on their own. Units beyond the end of a list use its last entry.
class Action_Spawn : public Action, public Targeter {
public:
    void Execute() override;

protected:
    void OnCreate() override;
    /// An index outside its list skips the unit, or for a force only the push.
    virtual void SpawnFromList(int objInd, int posInd, int forceInd);
    virtual void SetSpawnedObjectComponent(Ref<Object> spawnedObject);

private:
    Ref<Object> Summoner() const;
    void ShareAlertness(Ref<Object> spawnedObject) const;

    Ref<UnitBase> _unitBase;
    Ref<Object> _owner;  ///< The summoner, when it is no unit.
    std::vector<Ref<Object>> _spawnedObjects;
    std::vector<Ref<Object>> _spawnPositions;  ///< Default: this object.
    std::vector<Vec2> _spawnForces;
    bool _isSpawnedAffectedByFacingDirection = false;

    TT_DESCRIBE(Action_Spawn, Action, _unitBase, _owner, _spawnedObjects, _spawnPositions, _spawnForces,
                _isSpawnedAffectedByFacingDirection, isUsingTag, targetTagOption, targetFactionOption)
};

/// Also binds its units to a broadcaster, which can dismiss them.
class Action_Spawn_WithRemoteActivateBroadcaster : public Action_Spawn, public IHaveRemoteActivator {
public:
    void Execute() override;

    Ref<RemoteActivationBroadcaster> GetRemoteActivationBroadcaster() const override {
        return _remoteActivationBroadcaster;
    }
    void SetRemoteActivationBroadcaster(Ref<RemoteActivationBroadcaster> broadcaster) override {
        _remoteActivationBroadcaster = broadcaster;
    }

protected:
    void OnCreate() override;
    void SetSpawnedObjectComponent(Ref<Object> spawnedObject) override;

private:
    Ref<RemoteActivationBroadcaster> _remoteActivationBroadcaster;
    bool _invokeWhenExecuted = false;  ///< First signals `_invokeActive` to the units of earlier calls.
    bool _invokeActive = false;
    bool _isDestroyedWhenDespawned = true;
    bool _isDespawnAfterDelay = false;
    float _despawnDelay = 0;  ///< Seconds of game time.

    TT_DESCRIBE(Action_Spawn_WithRemoteActivateBroadcaster, Action_Spawn, _remoteActivationBroadcaster,
                _invokeWhenExecuted, _invokeActive, _isDestroyedWhenDespawned, _isDespawnAfterDelay, _despawnDelay)
};

}  // namespace tt
