#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

/// Lays a row of tiles to the right of its object: scattered, touching, or as a strip with a fixed step.
class TileRow : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    TileRow() = default;
    void Generate();

private:
    /// Chooses the tile that follows `previous`, which is empty for the first, and moves the cursor to its place.
    Ref<Object> NextTile(Ref<Object> previous);

    std::vector<Ref<Object>> _bgVariant;  ///< Each with a sprite on its root.
    int _amount = 0;
    bool _isNoGap = false;
    Vec2 _randomizeXRange;  ///< The step between scattered tiles.
    Vec2 _randomizeYRange;
    bool _isChasm = false;  ///< With `isNoGap`: a fixed step, and only the first tile varies.
    float _posXLenght = 0;  ///< That step.

    Vec3 _pos;

    TT_DESCRIBE(TileRow, Component, _bgVariant, _amount, _isNoGap, _randomizeXRange, _randomizeYRange, _isChasm,
                _posXLenght)
};

/// A row laid on its first frame.
class BGGenerator : public TileRow {
protected:
    void OnStart() override { Generate(); }

    TT_DESCRIBE(BGGenerator, TileRow)
};

/// A row laid on creation, in time for a SpriteAutoChangeAllBasedOnBG above it to find the tiles.
class CasmGenerator : public TileRow {
protected:
    void OnCreate() override { Generate(); }

    TT_DESCRIBE(CasmGenerator, TileRow)
};

}  // namespace tt
