/*
 * Lays out tiles by picking a template and moving a cursor, _pos, that is relative to the row's
 * object. Generate hands each chosen tile back to NextTile, which needs its width to set the next
 * one against it.
 */
#include "stage/scenery/tile_row.h"

#include "engine/render/sprite_renderer.h"

namespace tt {
namespace {

constexpr float kOverlap = 0.1f;  ///< Hides the seam between touching tiles.

float HalfWidthOf(Ref<Object> tile) { return tile->Get<SpriteRenderer>()->sprite.Size().x / 2; }

void SetLayerOfTree(Ref<Object> object, Layer layer) {
    object->SetLayer(layer);
    for (const Ref<Object>& child : object->Children()) SetLayerOfTree(child, layer);
}

}  // namespace

TT_REGISTER(TileRow)
TT_REGISTER(BGGenerator)
TT_REGISTER(CasmGenerator)

void TileRow::Generate() {
    Ref<Object> variant;
    for (int i = 0; i < _amount; ++i) {
        variant = NextTile(variant);
        // The layer decides which half of a split screen shows the tile.
        SetLayerOfTree(Instantiate(variant, Position() + _pos, Owner()), Owner()->GetLayer());
    }
}

Ref<Object> TileRow::NextTile(Ref<Object> previous) {
    if (!_isNoGap) {
        _pos.x += Random::Range(_randomizeXRange.x, _randomizeXRange.y);
        // The x steps add up from tile to tile, while y is drawn afresh, so heights do not drift
        // along the row.
        _pos.y = Random::Range(_randomizeYRange.x, _randomizeYRange.y);
        return Random::Pick(_bgVariant);
    }
    // The first tile sits at the cursor's starting place, so no step is added.
    if (!previous) return Random::Pick(_bgVariant);
    if (_isChasm) {
        _pos.x += _posXLenght;
        return _bgVariant.at(0);
    }
    const Ref<Object> variant = Random::Pick(_bgVariant);
    // Widths of 2 and 4 give a step of 1 + 2 - 0.1 = 2.9.
    _pos.x += HalfWidthOf(previous) + HalfWidthOf(variant) - kOverlap;
    return variant;
}

void TileRow::Check(Problems& problems) const {
    problems.Require(_amount == 0 || !_bgVariant.empty(), "needs a bgVariant");
    for (const Ref<Object>& variant : _bgVariant) {
        problems.Require(variant && variant->Get<SpriteRenderer>(), "every bgVariant needs a sprite on its root");
    }
}

}  // namespace tt
