/*
 * Plants pooled objects and later signals them through a shared broadcaster. Generate draws an
 * object, binds its listener to the broadcaster and remembers it. The trigger action needs no link
 * to the planting one, since it only calls InvokeRemote on its own broadcaster reference; the two
 * work together only if both references name the same broadcaster.
 */
#include "skills/actions/spawning/remote_actions.h"

#include "characters/fighters/character_base.h"
#include "skills/defaults.h"
#include "skills/pooled_effects.h"
#include "skills/remote_activation.h"

namespace tt {

TT_REGISTER(Action_GenerateRemoteEnabler)
TT_REGISTER(Action_GenerateRemoteEnable_WithHit)
TT_REGISTER(Action_TriggerGeneratedRemoteEnabler)

void Action_GenerateRemoteEnabler::Execute() {
    for (const Ref<Object>& place : _generatedPosition) {
        if (place) Generate(place->Position());
    }
}

// Forgets the listeners on switching on as well as off. Clearing the list neither signals nor
// unbinds the objects.
void Action_GenerateRemoteEnabler::EnableAction(bool isActionEnabled) {
    Action::EnableAction(isActionEnabled);
    _remoteActivationListeners.clear();
}

void Action_GenerateRemoteEnabler::Check(Problems& problems) const {
    problems.Require(_prefab.WasSet(), "needs a prefab");
}

void Action_GenerateRemoteEnabler::OnCreate() {
    Defaults::Near(*this, _remoteActivationBroadcaster);
    Defaults::Itself(*this, _generatedPosition);
    Defaults::Itself(*this, _followedTransform);
}

Ref<Object> Action_GenerateRemoteEnabler::Generate(Vec3 position) {
    const Ref<Object> planted = PooledEffects::Generate(*this, _prefab, position);
    const Ref<RemoteActivationListener> listener = planted ? planted->Get<RemoteActivationListener>() : nullptr;
    // An object without a listener is still returned: it stays planted, but is neither bound nor
    // listed.
    if (!listener) return planted;

    _remoteActivationListeners.push_back(listener);
    if (_isFollowingBroadcaster) {
        listener->SetRemoteActivataion(_remoteActivationBroadcaster, _isDestroyedWhenDespawned, _followedTransform,
                                       _followOffset, _isDespawnAfterDelay, _despawnDelay);
    } else {
        listener->SetRemoteActivataion(_remoteActivationBroadcaster, _isDestroyedWhenDespawned, _isDespawnAfterDelay,
                                       _despawnDelay);
    }
    return planted;
}

void Action_GenerateRemoteEnable_WithHit::OnCreate() {
    Action_GenerateRemoteEnabler::OnCreate();
    FindWielder(*this);
}

Ref<Object> Action_GenerateRemoteEnable_WithHit::Generate(Vec3 position) {
    // Arms whatever the base planted, listener or not. An empty result means that the pool gave
    // nothing, and is passed on.
    const Ref<Object> planted = Action_GenerateRemoteEnabler::Generate(position);
    if (planted) Arm(planted, *this);
    return planted;
}

void Action_TriggerGeneratedRemoteEnabler::Execute() {
    if (_remoteActivationBroadcaster) _remoteActivationBroadcaster->InvokeRemote(_isEnabled);
}

void Action_TriggerGeneratedRemoteEnabler::OnCreate() { Defaults::Near(*this, _remoteActivationBroadcaster); }

}  // namespace tt
