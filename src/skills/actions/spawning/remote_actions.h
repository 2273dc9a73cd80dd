#pragma once

#include "skills/actions/action.h"
#include "skills/hand_over.h"

#include <vector>

namespace tt {

class RemoteActivationListener;

/// Plants pooled objects that wait for a signal of the fighter's broadcaster.
class Action_GenerateRemoteEnabler : public Action {
public:
    void Execute() override;
    void EnableAction(bool isActionEnabled) override;

    /// Those bound since the action was last switched.
    const std::vector<Ref<RemoteActivationListener>>& RemoteActivationListeners() const {
        return _remoteActivationListeners;
    }

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    /// Empty when the pool gave nothing.
    virtual Ref<Object> Generate(Vec3 position);

private:
    Ref<RemoteActivationBroadcaster> _remoteActivationBroadcaster;
    Ref<Object> _prefab;
    std::vector<Ref<Object>> _generatedPosition;  ///< Default: this object.
    bool _isDestroyedWhenDespawned = false;
    bool _isDespawnAfterDelay = false;
    float _despawnDelay = 0;  ///< Seconds of game time.
    bool _isFollowingBroadcaster = false;
    Ref<Object> _followedTransform;  ///< Default: this object.
    Vec3 _followOffset;
    std::vector<Ref<RemoteActivationListener>> _remoteActivationListeners;

    TT_DESCRIBE(Action_GenerateRemoteEnabler, Action, _remoteActivationBroadcaster, _prefab, _generatedPosition,
                _isDestroyedWhenDespawned, _isDespawnAfterDelay, _despawnDelay, _isFollowingBroadcaster,
                _followedTransform, _followOffset)
};

class Action_GenerateRemoteEnable_WithHit : public Action_GenerateRemoteEnabler, public Targeter, public HitGiver {
protected:
    void OnCreate() override;
    Ref<Object> Generate(Vec3 position) override;

    TT_DESCRIBE(Action_GenerateRemoteEnable_WithHit, Action_GenerateRemoteEnabler, hitStat, baseDamage, characterBase,
                isUsingTag, targetTagOption, targetFactionOption)
};

/// Signals everything that is bound to the broadcaster.
class Action_TriggerGeneratedRemoteEnabler : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    Ref<RemoteActivationBroadcaster> _remoteActivationBroadcaster;
    bool _isEnabled = true;

    TT_DESCRIBE(Action_TriggerGeneratedRemoteEnabler, Action, _remoteActivationBroadcaster, _isEnabled)
};

}  // namespace tt
