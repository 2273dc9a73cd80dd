/*
 * Adds a lagging angle to one bone, driven by a damped spring. Bind looks up the bone and those
 * above it and forgets old motion; Modify measures how far they have turned and risen since last
 * time, pushes the lag the other way and lets it swing back.
 */
#include "engine/animation/follow_through.h"

#include "engine/core.h"

namespace tt {

TT_REGISTER(FollowThrough)

void FollowThrough::Bind(Pose& pose) {
    _bone = pose.BoneOf(*Owner());
    _side = Sign(pose.Rest(_bone, Pose::kX));
    _above.clear();
    for (Ref<Object> bone = Owner(); bone != &pose.Root();) {
        bone = bone->Parent();
        _above.push_back(pose.BoneOf(*bone));
    }
    _lastLead.reset();
    _lag = _lagSpeed = 0;
}

void FollowThrough::Modify(Pose& pose, float seconds) {
    // With no time passed, as when posing for an event, the present lag is added again without
    // moving the spring.
    if (seconds > 0) Swing(FindLead(pose), seconds);
    pose.Posed(_bone, Pose::kAngle) += _lag;
}

void FollowThrough::Check(Problems& problems) const {
    problems.Require(_frequency > 0 && _damping >= 0, "the frequency must be above 0, and the damping not below");
}

FollowThrough::Lead FollowThrough::FindLead(Pose& pose) const {
    Lead lead{0, pose.Root().Position().y};
    for (const int bone : _above) {
        lead.angle += pose.Posed(bone, Pose::kAngle);
        lead.height += pose.Posed(bone, Pose::kY);
    }
    return lead;
}

void FollowThrough::Swing(Lead lead, float seconds) {
    // The first time after Bind there is no earlier lead, so it is compared with itself and gives
    // no kick.
    const Lead last = std::exchange(_lastLead, lead).value_or(lead);
    // With an amount of 0.6, a turn of 10 degrees above puts the lag 6 degrees back.
    _lag -= _amount * (DeltaAngle(last.angle, lead.angle) + _side * _sway * (lead.height - last.height));

    // An implicit step, which stays calm however long the frame is.
    const float rate = 2 * kPi * _frequency;
    const float pull = rate * rate * seconds;
    // Pull and damping are taken at the end of the step and solved for the new speed. The divisor
    // is at least 1 for the values that Check accepts.
    _lagSpeed = (_lagSpeed - pull * _lag) / (1 + 2 * _damping * rate * seconds + pull * seconds);
    _lag = Clamp(_lag + _lagSpeed * seconds, -_limit, _limit);
}

}  // namespace tt
