#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/core.h"

namespace tt {

class Rect;

/// Plays effects over a whole view: once on a single screen, and once in each half of a split one.
class HUD_EffectScreenUnit : public SceneSingleton<HUD_EffectScreenUnit> {
public:
    /// Takes the effect from the scene's pool. A tint holds for `duration` seconds of game time.
    void ActivatedEffect(const std::string& fxName, float duration, Color color);
    /// Switches a player's overlay, of which there is only "Chasm".
    void ActivatedEffect(const std::string& fxName, bool isActive, Color color, int playerIndex);

    void Check(Problems& problems) const override;

protected:
    void OnSingletonCreate() override;

private:
    bool PlayOn(std::size_t view, const std::string& fxName, float duration, Color color);

    std::vector<Ref<Object>> chasmFx;            ///< By player.
    std::vector<Ref<Rect>> effectRectTransform;  ///< The whole screen, then its halves.
    std::vector<Ref<Object>> canvas;             ///< Of each of those.

    TT_DESCRIBE(HUD_EffectScreenUnit, Component, chasmFx, effectRectTransform, canvas)
};

}  // namespace tt
