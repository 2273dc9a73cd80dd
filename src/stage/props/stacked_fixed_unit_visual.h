#pragma once

#include "engine/core.h"

namespace tt {

class SpriteRenderer;

/// Makes a stack of props draw from the bottom up.
class StackedFixedUnitVisual : public Component {
public:
    Ref<SpriteRenderer> VisualRenderer() const { return _visualRenderer; }
    /// Gives a prop its drawing order, and those above it the following ones.
    static void IncreaseVisualOrder(StackedFixedUnitVisual& prop, int layeringOrder);

protected:
    void OnStart() override;

private:
    void RaisePropsAbove();

    Ref<SpriteRenderer> _visualRenderer;
    bool _isStackBase = false;
    Ref<Object> _targetCastPosition;
    float _targetCastDistance = 1;
    LayerMask _targetLayer;

    TT_DESCRIBE(StackedFixedUnitVisual, Component, _visualRenderer, _isStackBase, _targetCastPosition,
                _targetCastDistance, _targetLayer)
};

}  // namespace tt
