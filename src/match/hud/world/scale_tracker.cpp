/*
 * Keeps the last copied scale while the target is missing or inactive.
 */
#include "match/hud/world/scale_tracker.h"

namespace tt {

TT_REGISTER(ScaleTracker)

void ScaleTracker::OnFrame() {
    if (_targetTransform && _targetTransform->IsActive()) Owner()->SetLocalScale(_targetTransform->LocalScale());
}

}  // namespace tt
