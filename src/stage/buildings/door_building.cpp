/*
 * Opens a door in one of two ways. A sensor door polls the units in its hit box each frame, while
 * the death of the door's own unit arrives as an event. Both meet in DoorOpen, whose routine
 * clears the collider, waits out the swing and then tells the listeners.
 */
#include "stage/buildings/door_building.h"

#include "characters/units/unit_base.h"
#include "core/targeting/hit_box.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "services/audio/character_audio.h"
#include "stage/buildings/sprite_fade.h"

namespace tt {
namespace {

constexpr float kSwingTime = 0.5f;

void Show(Ref<Object> part, bool isShown) {
    if (part) part->SetActive(isShown);
}

}  // namespace

TT_REGISTER(DoorBuilding)

void DoorBuilding::OnCreate() {
    _unitLayers = LayerMask::Of({"Player", "Enemy"});
    SetIsLocked(_isLocked);
    Show(_glow, false);
    Show(_sensorType, _type == DoorType::Sensor);
    Show(_destroyableType, _type == DoorType::Destroyable);
}

void DoorBuilding::OnStart() {
    if (_unitBase) _unitBase->OnDie.Add(this, &DoorBuilding::DoorOpen);
}

void DoorBuilding::SetIsLocked(bool locked) {
    _isLocked = locked;
    Show(_lockedIcon, locked);
}

std::vector<Ref<UnitBase>> DoorBuilding::UnitsNearby() const {
    std::vector<Ref<UnitBase>> units;
    if (_type != DoorType::Sensor) return units;
    for (const Ref<Object>& object : _distanceSensor->GetOverlapObjects(_unitLayers)) {
        if (const Ref<UnitBase> unit = object->Get<UnitBase>()) units.push_back(unit);
    }
    return units;
}

bool DoorBuilding::HasKey() {
    for (const Ref<UnitBase>& unit : UnitsNearby()) {
        if (!_isLocked) return true;
        if (!unit->hasBuildingKey()) continue;
        SetIsLocked(false);
        unit->SetHasBuildingKey(false);
        if (const Ref<Character_Audio> audio = Get<Character_Audio>()) audio->Play("Unlocked");
        return true;
    }
    return false;
}

void DoorBuilding::OnFrame() {
    const bool isAnyoneNear = AnyUnitInDistance();
    // HasKey can spend a key and unlock the door, so it is asked once per frame and its answer
    // kept.
    const bool mayPass = isAnyoneNear && HasKey();
    if (mayPass) DoorOpen();
    SetAnimatorBool("IsLocked", isAnyoneNear && !mayPass);
    // Until the swing is over the two bools below are left alone, so that IsOpen as set by
    // DoorOpen stands.
    if (!_isOpened) return;
    SetAnimatorBool("IsOpen", isAnyoneNear);
    SetAnimatorBool("IsClose", !isAnyoneNear);
}

void DoorBuilding::DoorOpen() {
    // OnFrame calls this on every frame that a unit may pass, so a door that is opening or open
    // must not start again.
    if (_isOpened || _opening.IsRunning()) return;
    if (_type == DoorType::Sensor) SetAnimatorBool("IsOpen", true);
    _opening = Start(Open());
}

Routine DoorBuilding::Open() {
    // The way is free from the start of the swing, but OnOpened is raised only at its end.
    _solidCol->SetEnabled(false);
    co_await Seconds(kSwingTime);
    _isOpened = true;
    OnOpened.Raise();
    if (!_glow || _type != DoorType::Destroyable) co_return;
    _glow->SetActive(true);
    co_await LerpFade(GetSprites(_glow), 0, 1);
}

void DoorBuilding::SetAnimatorBool(std::string_view name, bool isTrue) {
    if (_doorFadeAnimation) _doorFadeAnimation->SetBool(name, isTrue);
}

void DoorBuilding::AnimDoorVisual(std::string_view name, bool isTrue) {
    // The exchange sets the busy flag and tests its old value in one step; a door of another type
    // returns before touching it.
    if (_type != DoorType::Sensor || std::exchange(_flagAnimDoorBusy, true)) return;
    SetAnimatorBool(name, isTrue);
    CallAfter(kSwingTime, [this] { _flagAnimDoorBusy = false; });
}

std::vector<Ref<SpriteRenderer>> DoorBuilding::GetSprites(Ref<Object> spritesParent) {
    return spritesParent->GetAllInChildren<SpriteRenderer>();
}

}  // namespace tt
