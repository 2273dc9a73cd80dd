#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class Body;

/// The fragments of a fallen wall: they fly, fade and go.
class FxWallExplode : public Component {
public:
    void SetExplodePhysics(Vec2 force);
    static void ForceSplit(Ref<Body> part, Vec2 force);
    static Vec2 RandomizeForceMultiplier() { return {1, Random::Range(1.0f, 3.0f)}; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    std::vector<Ref<Body>> _bodyParts;  ///< Each with a sprite.

    std::vector<Vec3> _defaultPos;
    bool _isExplode = false;
    float _timeElapsed = 0;

    TT_DESCRIBE(FxWallExplode, Component, _bodyParts)
};

}  // namespace tt
