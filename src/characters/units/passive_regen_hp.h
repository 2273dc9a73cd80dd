#pragma once

#include "engine/core.h"

namespace tt {

class UnitBase;

/// Heals a living unit steadily.
class PassiveRegenHP : public Component {
public:
    Ref<UnitBase> unitBase;           ///< Default: the one on or above this object.
    float percentRegenPerSecond = 0;  ///< A share of the character's base hit points: 0.01 is one percent.

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float baseHp = 0;

    TT_DESCRIBE(PassiveRegenHP, Component, unitBase, percentRegenPerSecond)
};

}  // namespace tt
