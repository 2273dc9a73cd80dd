#pragma once

#include "engine/core.h"

namespace tt {

class CharacterAI;
class CharacterMainController;
class LineRenderer;

/// Starts the aim of a computer gunner whose foe is in range, and shows the player where the shot will go.
/// The marker follows the foe while the gunner aims and stands still once it fires, which leaves a moment to dodge.
class GunSight : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    /// Empty while the computer's target is out of range.
    Ref<Object> FoeInRange() const;
    Vec2 SpotOf(Ref<Object> foe) const;

    Ref<Object> _marker;      ///< The combat's `aimDirectionObj` must be the same object.
    Ref<LineRenderer> _beam;  ///< Optional: drawn from its own object to the marker.
    float _range = 12;
    float _reloadTime = 2;  ///< Seconds from the end of one attack to the next aim.
    float _lingerTime = 0;  ///< Seconds that the marker outlasts the attack, for a shot that is still in the air.
    bool _aimsAtFeet = false;

    Ref<CharacterMainController> _fighter;
    Ref<CharacterAI> _brain;
    Ref<Object> _foe;
    Vec2 _spot;
    float _reloadLeft = 1;
    float _lingerLeft = 0;
    bool _wasFiring = false;

    TT_DESCRIBE(GunSight, Component, _marker, _beam, _range, _reloadTime, _lingerTime, _aimsAtFeet)
};

}  // namespace tt
