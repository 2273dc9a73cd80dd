/*
 * Listens for new stage limits and passes every layer the middle of the stage and a vertical share
 * that shrinks toward its tuned level as the stage grows taller.
 */
#include "stage/scenery/parallax_background_y_limiter.h"

#include "stage/level_y_limiter.h"
#include "stage/scenery/parallax_background.h"

namespace tt {

TT_REGISTER(ParallaxBackgroundYLimiter)

void ParallaxBackgroundYLimiter::OnCreate() {
    if (!_levelYLimiter) return Log::Warning("_levelYLimiter is NULL");
    _levelYLimiter->YLimitUpdated.Add(this, &ParallaxBackgroundYLimiter::YLimitUpdated);
}

void ParallaxBackgroundYLimiter::YLimitUpdated(Vec2 yLimit) {
    const float height = yLimit.y - yLimit.x;
    // Keeps the division below away from a zero scale.
    if (height <= 0) return;
    const float middleY = yLimit.x + height / 2;
    const float stageHeightScale = height / _initialStageHeight;
    for (std::size_t i = 0; i < _parallaxBackgrounds.size(); ++i) {
        const float tuned = _initialParallaxLevels.at(i);
        // With a tuned level of 0.3, a stage of 60 against an initial 30 has a scale of 2, so the
        // level is 0.3 + 0.15 = 0.45.
        const float level = Round((tuned + tuned / stageHeightScale) * 100) / 100;
        _parallaxBackgrounds[i]->ResetParallaxY(middleY, std::min(level, 1.0f));
    }
}

void ParallaxBackgroundYLimiter::Check(Problems& problems) const {
    problems.Require(_initialParallaxLevels.size() == _parallaxBackgrounds.size(), "needs one level for each layer");
    problems.Require(_initialStageHeight > 0, "initialStageHeight must be above 0");
}

}  // namespace tt
