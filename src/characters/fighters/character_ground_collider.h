/*
 * Holds the state of one drop through platforms: a flag for the drop and a list of the platforms
 * met during it. StartFallThroughPlatform opens the drop, the enter callbacks fill the list, the
 * exit callbacks shrink it, and ForceStopFallThroughPlatform closes the drop from outside or from
 * within.
 */
#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class SpecialPlatformDetector;

/// Makes a fighter's feet a trigger while it drops through a platform, and solid again below it.
class CharacterGroundCollider : public Component {
public:
    void StartFallThroughPlatform();
    void ForceStopFallThroughPlatform();

protected:
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override { Leave(other); }

private:
    void NotePlatform(Ref<Collider> other);
    void Leave(Ref<Collider> other);

    Ref<Collider> _groundCollider;
    LayerMask _platformLayerMask;
    LayerMask _groundLayerMask;
    Ref<SpecialPlatformDetector> _specialPlatformDetector;

    // Holds no duplicates, and is emptied whenever a drop is stopped.
    std::vector<Ref<Collider>> _detectedPlatforms;
    bool _isFallThroughPlatform = false;

    TT_DESCRIBE(CharacterGroundCollider, Component, _groundCollider, _platformLayerMask, _groundLayerMask,
                _specialPlatformDetector)
};

}  // namespace tt
