#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class Bullet;
class SpriteRenderer;
class TrailRenderer;

/// Colours a bullet by the side that fired it, so that a player can tell which shots to dodge.
class BulletTintBasedOnSide : public Component {
public:
    void ColorSet();
    void Check(Problems& problems) const override;

private:
    Ref<Bullet> _bulletData;
    Ref<TrailRenderer> _trail;
    std::vector<Gradient> _colorTrail;  ///< The player's, then the enemy's.
    Ref<SpriteRenderer> _visual;
    std::vector<Color> _colorVisual;  ///< Likewise.

    TT_DESCRIBE(BulletTintBasedOnSide, Component, _bulletData, _trail, _colorTrail, _visual, _colorVisual)
};

}  // namespace tt
