/*
 * Gives a bullet's trail and sprite the colours of its side when ColorSet is called, so the side
 * must be set by then.
 */
#include "skills/projectiles/bullets/bullet_tint_based_on_side.h"

#include "engine/render/ribbon.h"
#include "engine/render/sprite_renderer.h"
#include "skills/projectiles/bullets/bullet.h"

namespace tt {

TT_REGISTER(BulletTintBasedOnSide)

void BulletTintBasedOnSide::ColorSet() {
    // Every side but Enemy, None included, takes entry 0.
    const std::size_t side = _bulletData->side == Faction::Enemy ? 1 : 0;
    if (_trail) _trail->gradient = _colorTrail.at(side);
    if (_visual) _visual->color = _colorVisual.at(side);
}

void BulletTintBasedOnSide::Check(Problems& problems) const {
    problems.Require(static_cast<bool>(_bulletData), "bulletData is not set");
    // ColorSet reads entry 0 or 1 with at(), which throws on a shorter list.
    problems.Require(!_trail || _colorTrail.size() == 2, "colorTrail needs a gradient for each side");
    problems.Require(!_visual || _colorVisual.size() == 2, "colorVisual needs a colour for each side");
}

}  // namespace tt
