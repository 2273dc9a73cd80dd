/*
 * Bends a thigh and shin so that the foot reaches a spot given in the ground's space. Bind works
 * out the foot's rest position, its incline and the side of the knee. Modify carries the target
 * down through the posed trunk, solves the triangle of the two bones and turns the angles towards
 * the result by `_plant`. It works on the pose's numbers, so what clips and earlier modifiers did
 * to the body this time is counted.
 */
#include "engine/animation/leg_ik.h"

#include "engine/core.h"

#include <algorithm>

namespace tt {
namespace {

constexpr float kShortest = 1e-3f;

Vec2 RestPosition(const Pose& pose, int bone) { return {pose.Rest(bone, Pose::kX), pose.Rest(bone, Pose::kY)}; }
Vec2 RestScale(const Pose& pose, int bone) { return {pose.Rest(bone, Pose::kScaleX), pose.Rest(bone, Pose::kScaleY)}; }
Vec2 PosedPosition(Pose& pose, int bone) { return {pose.Posed(bone, Pose::kX), pose.Posed(bone, Pose::kY)}; }
Vec2 PosedScale(Pose& pose, int bone) { return {pose.Posed(bone, Pose::kScaleX), pose.Posed(bone, Pose::kScaleY)}; }

void TurnTowards(float& angle, float target, float weight) { angle += DeltaAngle(angle, target) * weight; }

}  // namespace

TT_REGISTER(LegIk)

std::vector<Ref<Object>> LegIk::Trunk() const {
    constexpr int kLegBones = 3;
    Ref<Object> bone = Owner();
    // Three steps up from the foot pass the shin and the thigh and arrive at the bone that carries
    // the leg.
    for (int i = 0; i < kLegBones && bone; ++i) bone = bone->Parent();
    if (!bone) return {};

    const Ref<Object> ground = _ground ? _ground : bone->Parent();
    std::vector<Ref<Object>> trunk;
    for (; bone && bone != ground; bone = bone->Parent()) trunk.insert(trunk.begin(), bone);
    // Running out of parents means that the chosen ground is not above the leg, which gives an
    // empty trunk and turns the modifier off.
    return bone ? trunk : std::vector<Ref<Object>>();
}

void LegIk::Check(Problems& problems) const {
    problems.Require(!Trunk().empty(), "a foot needs a shin, a thigh and a body between it and the ground's space");
}

void LegIk::Bind(Pose& pose) {
    _trunk.clear();
    for (const Ref<Object>& bone : Trunk()) _trunk.push_back(pose.BoneOf(*bone));
    if (_trunk.empty()) return;
    _foot = pose.BoneOf(*Owner());
    _shin = pose.BoneOf(*Owner()->Parent());
    _thigh = pose.BoneOf(*Owner()->Parent()->Parent());

    std::vector<int> above = _trunk;
    above.insert(above.end(), {_thigh, _shin});
    std::ranges::reverse(above);
    _restPosition = RestPosition(pose, _foot);
    _restIncline = 0;
    // Carries the foot's position up one space at a time, from the shin to the top of the trunk:
    // scale, turn, then shift. With no turns or scales, a foot at (0, -1) on a shin at (0, -1) is
    // at (0, -2) in the thigh's space.
    for (const int bone : above) {
        const float angle = pose.Rest(bone, Pose::kAngle);
        _restPosition = RestPosition(pose, bone) + Rotated(_restPosition * RestScale(pose, bone), angle);
        _restIncline += angle;
    }

    const float shinAngle = AngleOf(RestPosition(pose, _foot)) + pose.Rest(_shin, Pose::kAngle);
    // Drawn with the thigh pointing to -90 and the shin to -80 degrees, the difference is +10 and
    // the knee keeps bending counter-clockwise.
    _kneeSide =
        Sign(_bend != 0 ? static_cast<float>(_bend) : DeltaAngle(AngleOf(RestPosition(pose, _shin)), shinAngle));
}

void LegIk::Modify(Pose& pose, float /*seconds*/) {
    if (_trunk.empty() || _plant <= 0) return;

    Vec2 target = _restPosition + _step * pose.OffsetScale();
    float incline = 0;
    for (const int bone : _trunk) {
        const float angle = pose.Posed(bone, Pose::kAngle);
        // Undoes the step that Bind makes, so it must go from the top bone down. A scale of 0
        // makes the target infinite or not a number, which is caught below.
        target = Rotated(target - PosedPosition(pose, bone), -angle) / PosedScale(pose, bone);
        incline += angle;
    }
    // Only the thigh's position is taken off: its angle is what is being sought, and its scale
    // goes into the two lengths.
    target -= PosedPosition(pose, _thigh);

    const Vec2 upper = PosedPosition(pose, _shin) * PosedScale(pose, _thigh);
    const Vec2 lower = PosedPosition(pose, _foot) * PosedScale(pose, _shin) * PosedScale(pose, _thigh);
    const float lengths = length(upper) * length(lower);
    if (lengths < kShortest || !std::isfinite(target.x + target.y)) return;

    // The law of cosines; a target out of reach leaves the leg straight and pointing at it.
    const float cosine = (dot(target, target) - dot(upper, upper) - dot(lower, lower)) / (2 * lengths);
    const float shin = _kneeSide * Degrees(std::acos(Clamp(cosine, -1, 1))) + AngleOf(upper) - AngleOf(lower);
    // With the knee settled, the leg is rigid from hip to foot; the thigh turns that line onto the
    // target.
    const float thigh = AngleOf(target) - AngleOf(upper + Rotated(lower, shin));

    const float weight = Clamp01(_plant);
    float& foot = pose.Posed(_foot, Pose::kAngle);
    TurnTowards(pose.Posed(_thigh, Pose::kAngle), thigh, weight);
    TurnTowards(pose.Posed(_shin, Pose::kAngle), shin, weight);
    // Takes away the turns of all bones above, so the keyed angle counts from the rest incline.
    // With a rest incline of 0, a trunk at 5, a thigh at 20 and a shin at -30, a foot keyed at 0
    // gets 5 degrees.
    TurnTowards(foot, foot + _restIncline - incline - thigh - shin, weight);
}

}  // namespace tt
