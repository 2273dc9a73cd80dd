#pragma once

#include "skills/actions/queries/action_hitbox.h"

#include <optional>

namespace tt {

/// Makes an object chase a target for a while, in steps that each aim at where the target was when the step began.
class Action_Hitbox_FollowTarget : public Action_Hitbox {
public:
    void Execute() override;
    void Check(Problems& problems) const override;

protected:
    void OnFrame() override;
    virtual Ref<Object> GetObjectToFollow();
    virtual Routine GoToPosition(Ref<Object> trf, Vec3 origin, Vec3 destination, float delay);

private:
    /// Nothing when the ray met only ignored surfaces, which stops the chase.
    std::optional<Vec3> Destination() const;

    Ref<Object> trfObj;          ///< The chaser.
    float followDuration = 2;    ///< Seconds.
    float speedDuration = 0.2f;  ///< Seconds of game time for each step.
    bool useUnscaledTime = false;
    TagList excludedTags;

    // Keeps the chaser on the surface below the target.
    bool useRaycastToDefineTarget = false;
    LayerMask raycastLayerMask = LayerMask::Of({"Ground"});
    Vec2 rayCastDirection{0, -1};
    float raycastDistance = 30;
    std::vector<std::string> ignoreTags;

    Ref<Object> trfFollow;
    float timeLapsed = 0;
    bool isFollowing = false;
    bool lerpingFinish = true;

    TT_DESCRIBE(Action_Hitbox_FollowTarget, Action_Hitbox, trfObj, followDuration, speedDuration, useUnscaledTime,
                excludedTags, useRaycastToDefineTarget, raycastLayerMask, rayCastDirection, raycastDistance, ignoreTags,
                isUsingTag, targetTagOption, targetFactionOption)
};

}  // namespace tt
