#pragma once

#include "engine/core.h"

namespace tt {

/// Kills every unit that falls into it: the zone under a whole stage.
class Level_Drop : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnTriggerEnter(Ref<Collider> other) override { Kill(other); }
    void OnTriggerStay(Ref<Collider> other) override { Kill(other); }

private:
    void Kill(Ref<Collider> other) const;

    LayerMask _targetLayer;

    TT_DESCRIBE(Level_Drop, Component, _targetLayer)
};

/// The same at the bottom of one pit.
class Boundary_Drop : public Level_Drop {
    TT_DESCRIBE(Boundary_Drop, Level_Drop)
};

}  // namespace tt
