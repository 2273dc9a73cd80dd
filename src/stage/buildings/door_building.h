#pragma once

#include "engine/core.h"

#include <string>
#include <string_view>
#include <vector>

namespace tt {

class Animator;
class HitBox;
class SpriteRenderer;
class UnitBase;

BOOST_DEFINE_ENUM_CLASS(DoorType, Sensor, Destroyable)

/// A door that opens for whoever comes near, or one that has to be broken. Once open it never blocks again.
class DoorBuilding : public Component {
public:
    using DoorEvent = Event<>;

    DoorEvent OnOpened;

    void DoorOpen();
    bool IsOpened() const { return _isOpened; }
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked);

    /// Whether a unit at the door may pass. At a locked door this spends the key of the first unit that has one.
    bool HasKey();
    bool AnyUnitInDistance() const { return !UnitsNearby().empty(); }
    /// Any unit counts, whatever its side.
    bool PlayerInDistance() const { return AnyUnitInDistance(); }

    void SetAnimatorBool(std::string_view name, bool isTrue);
    /// Sets a sensor door's parameter, unless one was set this way in the last half second.
    void AnimDoorVisual(std::string_view name, bool isTrue);
    static std::vector<Ref<SpriteRenderer>> GetSprites(Ref<Object> spritesParent);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    std::vector<Ref<UnitBase>> UnitsNearby() const;
    Routine Open();

    DoorType _type = DoorType::Sensor;
    Ref<Object> _sensorType;       ///< The look of a sensor door.
    Ref<Object> _destroyableType;  ///< The look of one to break.
    Ref<Object> _lockedIcon;
    Ref<Animator> _doorFadeAnimation;  ///< Bools "IsOpen", "IsClose" and "IsLocked".
    Ref<HitBox> _distanceSensor;
    Ref<UnitBase> _unitBase;
    Ref<Collider> _solidCol;
    Ref<Object> _glow;  ///< Marks the way through a broken door.
    bool _isLocked = false;

    LayerMask _unitLayers;
    bool _flagAnimDoorBusy = false;
    bool _isOpened = false;
    RoutineHandle _opening;

    TT_DESCRIBE(DoorBuilding, Component, _type, _sensorType, _destroyableType, _lockedIcon, _doorFadeAnimation,
                _distanceSensor, _unitBase, _solidCol, _glow, _isLocked, OnOpened, DoorOpen)
};

}  // namespace tt
