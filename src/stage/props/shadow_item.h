/*
 * Declares a component that keeps a single shadow object, made on demand from a prefab, hidden
 * when the component is disabled and destroyed along with it.
 */
#pragma once

#include "engine/core.h"

namespace tt {

/// Keeps a shadow on the ground below an item.
class Shadow_Item : public Component {
public:
    /// For good.
    void DestroyShadow();

protected:
    void OnFrame() override;
    void OnDisable() override { HideShadow(); }
    void OnDestroy() override { Destroy(_shadow); }

private:
    void HideShadow();

    bool _isShadowSystemOn = true;
    LayerMask _groundMask;
    float _rayGroundFinderLenght = 10;
    Vec2 _rayGroundFinderOffset;
    Ref<Object> _shadowPrefab;

    // Empty until the ray first finds ground.
    Ref<Object> _shadow;

    TT_DESCRIBE(Shadow_Item, Component, _isShadowSystemOn, _groundMask, _rayGroundFinderLenght, _rayGroundFinderOffset,
                _shadowPrefab, DestroyShadow)
};

}  // namespace tt
