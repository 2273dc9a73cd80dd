#pragma once

#include "engine/animation/pose.h"

#include <vector>

namespace tt {

/// Goes on a foot, and bends the two bones above it so that the foot stays where the clip puts it on the ground,
/// whatever the body does and however long the legs are. The foot's keyed angle then counts from level.
class LegIk final : public PoseModifier {
public:
    void Bind(Pose& pose) override;
    void Modify(Pose& pose, float seconds) override;
    void Check(Problems& problems) const override;

private:
    /// The bones between the ground's space and the thigh, from the top down; empty when the leg is too short.
    std::vector<Ref<Object>> Trunk() const;

    Vec2 _step;        ///< From the foot's rest position; scaled like the clips' offsets.
    float _plant = 1;  ///< 0 leaves the leg to the clip's angles.
    int _bend = 0;     ///< 1 or -1 turns the shin counter-clockwise or clockwise from the thigh; 0 keeps it as drawn.
    Ref<Object> _ground;  ///< The space in which the foot stands still. Default: the parent of the thigh's parent.

    std::vector<int> _trunk;
    int _thigh = 0;
    int _shin = 0;
    int _foot = 0;
    Vec2 _restPosition;      ///< Of the foot, in the ground's space.
    float _restIncline = 0;  ///< The rest angles above the foot, added up.
    float _kneeSide = 1;

    TT_DESCRIBE(LegIk, PoseModifier, _step, _plant, _bend, _ground)
};

}  // namespace tt
