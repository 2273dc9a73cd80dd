#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class LevelYLimiter;
class ParallaxBackground;

/// Fits the vertical movement of backdrop layers to the height of the stage.
class ParallaxBackgroundYLimiter : public Component {
public:
    /// Takes the stage's lowest and highest y.
    void YLimitUpdated(Vec2 yLimit);

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;

private:
    Ref<LevelYLimiter> _levelYLimiter;
    float _initialStageHeight = 30;  ///< On a stage of this height each layer follows by twice its level.
    std::vector<Ref<ParallaxBackground>> _parallaxBackgrounds;
    std::vector<float> _initialParallaxLevels;

    TT_DESCRIBE(ParallaxBackgroundYLimiter, Component, _levelYLimiter, _initialStageHeight, _parallaxBackgrounds,
                _initialParallaxLevels)
};

}  // namespace tt
