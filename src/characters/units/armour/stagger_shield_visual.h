#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class CharacterFxSelf;
class ObjectVisual;

/// The animated parts that show a fighter's armour.
class StaggerShieldVisual : public Component {
public:
    Event<> OnVisualDestroyed;  ///< Only for a break that deserves a highlight.
    Event<> OnVisualRegen;      ///< Every frame in which the armour refills.

    void SpawnVisual();
    void DestroyVisual(bool isHighlighted);
    void HitVisual();
    void RegenVisual();
    void ChangeArmorColor(Color color);
    void ResetArmorColor();

private:
    std::vector<Ref<ObjectVisual>> _shieldParts;
    Ref<CharacterFxSelf> _visualFx;

    TT_DESCRIBE(StaggerShieldVisual, Component, _shieldParts, _visualFx)
};

}  // namespace tt
