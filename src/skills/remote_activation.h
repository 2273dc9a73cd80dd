#pragma once

#include "engine/core.h"

namespace tt {

class Action_GenerateEffect;
class ObjectVisual;

/// Switches everything that a fighter has planted on or off at once.
class RemoteActivationBroadcaster : public Component {
public:
    using RemoteActivationBoolEvent = Event<bool>;

    RemoteActivationBoolEvent RemoteTriggered;

    void InvokeRemote(bool isActive) { RemoteTriggered.Raise(isActive); }

    TT_DESCRIBE(RemoteActivationBroadcaster, Component, RemoteTriggered, InvokeRemote)
};

/// Shows or ends its object on a broadcaster's signal. It answers one broadcaster, also while it is switched off.
class RemoteActivationListener : public Component {
public:
    void SetRemoteActivataion(Ref<RemoteActivationBroadcaster> broadcaster, bool isDestroyedWhenDespawned,
                              bool isDespawnAfterDelay, float despawnDelay);
    void SetRemoteActivataion(Ref<RemoteActivationBroadcaster> broadcaster, bool isDestroyedWhenDespawned,
                              Ref<Object> followedTransform, Vec3 followOffset, bool isDespawnAfterDelay,
                              float despawnDelay);
    void RemoteTriggered(bool isActive);

protected:
    void OnCreate() override;
    void OnEnable() override { RestartDespawnTimer(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    void ListenTo(Ref<RemoteActivationBroadcaster> broadcaster);
    void RestartDespawnTimer();

    Ref<RemoteActivationBroadcaster> _remoteActivationBroadcaster;
    Ref<ObjectVisual> _objectVisual;                       ///< Without one, the object itself is switched.
    Ref<Action_GenerateEffect> _spawnDespawnEffectAction;  ///< Runs on every signal, on or off.
    bool _isDestroyedWhenDespawned = false;
    bool _isDespawnAfterDelay = false;
    float _despawnDelay = 0;  ///< Seconds of game time.
    Ref<Object> _followedTransform;
    Vec3 _followOffset;
    RoutineHandle _despawnTimer;

    TT_DESCRIBE(RemoteActivationListener, Component, _remoteActivationBroadcaster, _objectVisual,
                _spawnDespawnEffectAction, _isDestroyedWhenDespawned, _isDespawnAfterDelay, _despawnDelay,
                _followedTransform, _followOffset, RemoteTriggered)
};

}  // namespace tt
