#pragma once

#include "engine/core.h"

namespace tt {

/// A place to reach. Whoever stands in it when the match ends vanishes in a flash.
class EscapePoint : public Component {
public:
    /// The point created last.
    static Ref<EscapePoint> Instance();

    bool IsOnEscapePoint();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Routine Vanish();

    Vec2 _offset;
    Vec2 _size{4, 6};
    LayerMask _layer;
    Ref<Object> _vanishFx;

    Ref<Object> _playerToTeleport;
    bool _flagWin = false;

    TT_DESCRIBE(EscapePoint, Component, _offset, _size, _layer, _vanishFx)
};

}  // namespace tt
