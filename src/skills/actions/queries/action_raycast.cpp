/*
 * Casts a ray, drops the hits with ignored tags and moves an object to where it may land. The base
 * Execute refills the hits on each run, then Action_Raycast_MoveToPos asks CanLandOn about them in
 * turn. Action_Raycast_MoveToGround answers from the components on the surface.
 */
#include "skills/actions/queries/action_raycast.h"

#include "skills/defaults.h"
#include "stage/platforms/ground_type.h"

#include <algorithm>

namespace tt {

TT_REGISTER(Action_Raycast)
TT_REGISTER(Action_Raycast_MoveToPos)
TT_REGISTER(Action_Raycast_MoveToGround)

void Action_Raycast::Execute() {
    const LayerMask layers = ChooseLayers(_layerMaskOption, _targetLayer, _additionalTargetLayer);
    _hittedTargets = Physics::RaycastAll(_raycastSource->Position(), _raycastDirection, _raycastDistance, layers);
    DropTagged(_hittedTargets, _ignoredTags);
}

void Action_Raycast::OnCreate() { Defaults::Itself(*this, _raycastSource); }

void Action_Raycast_MoveToPos::Execute() {
    Action_Raycast::Execute();
    const std::vector<RayHit>& hits = HittedTargets();
    // This goes by the hits left, not by whether one will do for landing: with hits but no
    // landing, the object is active and stays where it was.
    if (_disableWhenNoTarget) _movedObject->SetActive(!hits.empty());
    if (hits.empty()) return _movedObject->SetPosition(_defaultPoint ? _defaultPoint->Position() : Position());

    const auto landing = std::ranges::find_if(hits, [this](const RayHit& hit) { return CanLandOn(hit); });
    // The first hit that passes wins, and z becomes 0 whatever the object's depth was.
    if (landing != hits.end()) _movedObject->SetPosition(Vec3(landing->point, 0));
}

void Action_Raycast::Check(Problems& problems) const {
    Action::Check(problems);
    for (const std::string& tag : _ignoredTags) {
        problems.Require(Tags::IsKnown(tag), "settings/tags.yaml has no tag '{}'", tag);
    }
}

void Action_Raycast_MoveToPos::Check(Problems& problems) const {
    Action_Raycast::Check(problems);
    problems.Require(_movedObject.WasSet(), "needs a movedObject");
}

bool Action_Raycast_MoveToGround::CanLandOn(const RayHit& hit) const {
    const Ref<Object> surface = hit.collider->AttachedObject();
    const Ref<SpecialPlatform> platform = surface->Get<SpecialPlatform>();
    // An ignored platform type is refused even if the surface also has a GroundType.
    if (platform && std::ranges::count(_ignoredSpecialPlatform, platform->PlatformType()) > 0) return false;
    return surface->Get<GroundType>().WasSet();
}

}  // namespace tt
