/*
 * Opens the way out of a section by starting the wall's fade, then removing the door a second
 * later.
 */
#include "stage/boundaries/boundary_right.h"

#include "engine/physics/collider.h"
#include "stage/boundaries/boundary_wall.h"
#include "stage/boundaries/next_stage_trigger.h"

namespace tt {

TT_REGISTER(BoundaryRight)

void BoundaryRight::OpenTheDoor() {
    constexpr float kOpeningTime = 1;
    door->Get<BoundaryWall>()->OpenWall();
    // The collider stays enabled during the wait. The second matches BoundaryWall's default
    // `_transitionDuration`; a wall with a longer one would vanish in mid-fade.
    CallAfter(kOpeningTime, "DisableDoorCollider", [this] {
        door->Get<Collider>()->SetEnabled(false);
        door->SetActive(false);
    });
}

void BoundaryRight::Check(Problems& problems) const {
    problems.Require(door && door->Get<BoundaryWall>() && door->Get<Collider>(),
                     "needs a door with a BoundaryWall and a collider");
    problems.Require(nextStageTrigger && nextStageTrigger->Get<NextStageTrigger>(), "needs a nextStageTrigger");
}

}  // namespace tt
