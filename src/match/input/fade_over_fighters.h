#pragma once

#include "engine/core.h"

namespace tt {

class CanvasGroup;

/// Thins out a group of controls while a player's fighter is behind it, as happens where the camera stops at a wall.
class FadeOverFighters : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool Covers(Ref<Object> fighter, int player) const;

    Ref<Object> _area;  ///< Its rectangle holds the places at which the controls would hide a fighter.
    float _fadedAlpha = 0.3f;
    float _fadeSeconds = 0.25f;  ///< Real time.

    Ref<CanvasGroup> _group;
    float _fullAlpha = 1;
    float _fade = 0;  ///< 1 when fully faded.

    TT_DESCRIBE(FadeOverFighters, Component, _area, _fadedAlpha, _fadeSeconds)
};

}  // namespace tt
