#pragma once

#include "skills/actions/action.h"
#include "skills/actions/queries/query_options.h"
#include "skills/hand_over.h"

#include <vector>

namespace tt {

/// Finds who is in an area, friend or foe. The kinds below it act on the answer.
class Action_Hitbox : public Action, public Targeter {
public:
    void Execute() override { GetOverlapsCollider(); }
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;

    /// Refills `overlappedColliders`.
    virtual void GetOverlapsCollider();
    /// The same by the targeting rule. A single target is the one nearest to `origin`.
    void FindTargets(Vec3 origin, const TagList& excludedTags);

    std::vector<Ref<Collider>> overlappedColliders;

private:
    LayerMask Layers() const { return ChooseLayers(layerMaskOption, targetLayer, additionalTargetLayer); }

    Ref<HitBox> overlapHitbox;
    OverlapOption overlapOption = OverlapOption::AllOverlaps;
    LayerMask additionalTargetLayer;
    LayerMaskOption layerMaskOption = LayerMaskOption::TargetLayer;

    TT_DESCRIBE(Action_Hitbox, Action, overlapHitbox, overlapOption, additionalTargetLayer, layerMaskOption)
};

}  // namespace tt
