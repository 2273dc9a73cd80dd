#pragma once

#include "engine/animation/pose.h"

#include <optional>
#include <vector>

namespace tt {

/// Makes a tail or a neck trail behind the bones above it when they turn, rise or fall, and then spring back.
class FollowThrough final : public PoseModifier {
public:
    void Bind(Pose& pose) override;
    void Modify(Pose& pose, float seconds) override;
    void Check(Problems& problems) const override;

private:
    /// What the bone trails behind.
    struct Lead {
        float angle;
        float height;
    };

    Lead FindLead(Pose& pose) const;
    void Swing(Lead lead, float seconds);

    float _amount = 0.6f;     ///< The part of a sudden turn that it stays behind.
    float _sway = 12;         ///< Degrees of turn that a sudden rise of one unit counts as.
    float _frequency = 2.5f;  ///< Swings a second.
    float _damping = 0.4f;    ///< 1 comes to rest without swinging through.
    float _limit = 20;        ///< Degrees.

    int _bone = 0;
    std::vector<int> _above;
    float _side = 1;  ///< -1 for a bone that points backwards.
    std::optional<Lead> _lastLead;
    float _lag = 0;
    float _lagSpeed = 0;

    TT_DESCRIBE(FollowThrough, PoseModifier, _amount, _sway, _frequency, _damping, _limit)
};

}  // namespace tt
