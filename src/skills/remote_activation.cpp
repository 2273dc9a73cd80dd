/*
 * Links a broadcaster's on/off signal to the listeners subscribed to it. A listener passes the
 * signal to its visual, or switches its own object when it has none. Its despawn timer feeds the
 * same handler with "off", so a timed end and a remote end take one path.
 */
#include "skills/remote_activation.h"

#include "core/utils/object_utils.h"
#include "skills/actions/effects/action_generate_effect.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

TT_REGISTER(RemoteActivationBroadcaster)
TT_REGISTER(RemoteActivationListener)

void RemoteActivationListener::SetRemoteActivataion(Ref<RemoteActivationBroadcaster> broadcaster,
                                                    bool isDestroyedWhenDespawned, bool isDespawnAfterDelay,
                                                    float despawnDelay) {
    _isDestroyedWhenDespawned = isDestroyedWhenDespawned;
    _isDespawnAfterDelay = isDespawnAfterDelay;
    _despawnDelay = despawnDelay;
    ListenTo(broadcaster);
    // OnEnable may already have started a timer with the old settings. With a new delay of 5, set
    // 2 seconds after activation, the end comes at 7 seconds.
    RestartDespawnTimer();
}

void RemoteActivationListener::SetRemoteActivataion(Ref<RemoteActivationBroadcaster> broadcaster,
                                                    bool isDestroyedWhenDespawned, Ref<Object> followedTransform,
                                                    Vec3 followOffset, bool isDespawnAfterDelay, float despawnDelay) {
    SetRemoteActivataion(broadcaster, isDestroyedWhenDespawned, isDespawnAfterDelay, despawnDelay);
    _followedTransform = followedTransform;
    _followOffset = followOffset;
}

void RemoteActivationListener::RemoteTriggered(bool isActive) {
    if (_spawnDespawnEffectAction) _spawnDespawnEffectAction->Execute();
    if (!_objectVisual) {
        Owner()->SetActive(isActive);
    } else if (isActive) {
        _objectVisual->TriggerSpawn();
    } else {
        _objectVisual->TriggerDestroy();
    }
}

// Subscribes at creation, and OnDisable leaves the subscription alone, since a listener that is
// off must still hear the signal that turns it on.
void RemoteActivationListener::OnCreate() { ListenTo(_remoteActivationBroadcaster); }

void RemoteActivationListener::OnFrame() {
    // The offset is added as it is, without the target's rotation: a target at (4, 1, 0) and an
    // offset of (0, 2, 0) give (4, 3, 0).
    if (_followedTransform) Owner()->SetPosition(_followedTransform->Position() + _followOffset);
}

void RemoteActivationListener::OnDisable() {
    if (_isDestroyedWhenDespawned) Destroy(Owner());
}

void RemoteActivationListener::ListenTo(Ref<RemoteActivationBroadcaster> broadcaster) {
    // Leaving the old broadcaster first also covers being given the same one twice, which would
    // otherwise handle every signal twice.
    if (_remoteActivationBroadcaster) _remoteActivationBroadcaster->RemoteTriggered.RemoveAllOf(this);
    _remoteActivationBroadcaster = broadcaster;
    if (broadcaster) broadcaster->RemoteTriggered.Add(this, &RemoteActivationListener::RemoteTriggered);
}

void RemoteActivationListener::RestartDespawnTimer() {
    _despawnTimer.Stop();
    if (_isDespawnAfterDelay)
        _despawnTimer = Start(DelayUtils::Delay(_despawnDelay, [this] { RemoteTriggered(false); }));
}

}  // namespace tt
