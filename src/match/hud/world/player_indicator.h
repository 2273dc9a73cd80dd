#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class Image;
class Text;

/// Floats over a versus fighter, says who controls it, and changes its look while the opponent is locked on to it.
class PlayerIndicator : public Component {
public:
    /// One of the two looks.
    struct PlayerIndicatorComponent {
        Ref<Object> objActive;
        std::vector<Ref<Image>> imgColor;
        std::vector<Ref<Text>> txtColor;
        std::vector<Ref<Text>> txtName;

        void Dress(std::string_view name, Color color) const;

        TT_RECORD(PlayerIndicatorComponent, objActive, imgColor, txtColor, txtName)
    };

    Ref<Object> TargetLock() const { return targetLock; }
    /// Hides without a target.
    void SetTarget(Ref<Object> target);
    void ResetTarget() { SetTarget({}); }
    void UpdatePanel(Ref<Object> fighter);
    void SetLockedTarget(Ref<Object> lockTarget);

protected:
    void OnLateFrame() override;

private:
    int playerIndex = 0;  ///< Picks the colour.
    PlayerIndicatorComponent unlockIndicator;
    PlayerIndicatorComponent lockIndicator;
    Ref<Text> txtLockColor;

    Ref<Object> targetLock;

    TT_DESCRIBE(PlayerIndicator, Component, playerIndex, unlockIndicator, lockIndicator, txtLockColor)
};

}  // namespace tt
