#pragma once

#include "engine/core.h"

namespace tt {

/// Shows each of the timer's pop-ups at a slightly different place.
class UI_EffectTimeAdditionSubstraction : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override { Owner()->SetLocalPosition(originalPos); }

private:
    Vec2 originalPos;

    TT_DESCRIBE(UI_EffectTimeAdditionSubstraction, Component)
};

}  // namespace tt
