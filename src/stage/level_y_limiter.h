#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

/// Joins the sections' vertical camera limits into one range for the backdrops.
class LevelYLimiter : public Component {
public:
    Event<Vec2> YLimitUpdated;

    void SetYLimit(const std::vector<Vec2>& stageYLimits);

private:
    float _levelYLimitOffset = 6;
    Vec2 _levelYLimit;

    TT_DESCRIBE(LevelYLimiter, Component, _levelYLimitOffset)
};

}  // namespace tt
