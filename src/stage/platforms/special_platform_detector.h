#pragma once

#include "engine/core.h"
#include "stage/platforms/special_platform.h"

#include <vector>

namespace tt {

/// A trigger around a fighter that lets its feet pass through the special platforms that it may not use.
class SpecialPlatformDetector : public Component {
public:
    void StartHandleSpecialPlatform(Ref<Collider> groundCollider, LayerMask groundLayerMask);
    /// The platforms that the fighter is passing through, which do not count as ground.
    const std::vector<Ref<Collider>>& UnusableSpecialPlatform() const { return _unusableSpecialPlatform; }

protected:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    bool Manages(Ref<Collider> other) const;

    std::vector<SpecialPlatformType> _useableSpecialPlatformType;
    std::vector<SpecialPlatformType> _unusableSpecialPlatformType;  ///< Wins over the other list.

    Ref<Collider> _groundCollider;
    LayerMask _groundLayerMask;
    std::vector<Ref<Collider>> _unusableSpecialPlatform;

    TT_DESCRIBE(SpecialPlatformDetector, Component, _useableSpecialPlatformType, _unusableSpecialPlatformType)
};

}  // namespace tt
