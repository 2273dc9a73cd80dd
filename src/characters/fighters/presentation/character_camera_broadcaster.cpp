/*
 * Works out the strength and direction of a fighter's shakes and sends them to whoever has a
 * camera on them. Base shakes are scaled copies from the shake sets, while coded ones come from
 * the custom set unscaled. Deliver raises Shaken on this fighter if useShake is on; otherwise it
 * looks for nearby broadcasters that have it on, and they raise the shake weakened by distance.
 * InitiateUnitBase supplies the hit event, the facing and the first value of useShake.
 */
#include "characters/fighters/presentation/character_camera_broadcaster.h"

#include "engine/content/name_checks.h"

#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "data/state/runtime_data.h"
#include "engine/physics/physics.h"
#include "match/camera/shake_data.h"

namespace tt {
namespace {

void Amplify(ShakeData& shake, float factor) { shake.UpdateShakeAmount(shake.ShakeAmount() * factor); }

// Only x is mirrored: a facing of -1 turns an axis of (0.5, 1) into (-0.5, 1).
void Turn(ShakeData& shake, float facing) { shake.UpdateShakeInitialAxis(shake.ShakeInitialAxis() * Vec2(facing, 1)); }

}  // namespace

TT_REGISTER(CharacterCameraBroadcaster)

namespace {

bool KnowsShake(const CharacterCameraBroadcaster& broadcaster, std::string_view code) {
    return broadcaster.HasCodedShake(code);
}

}  // namespace

// In play a code that the set lacks shakes nothing, and says nothing; content is checked all the same.
TT_NAME_CHECK(CharacterCameraBroadcaster, CodedShake, "coded shake", KnowsShake)

bool CharacterCameraBroadcaster::HasCodedShake(std::string_view code) const {
    return _customShakeDataSet && _customShakeDataSet->GetCodedShakeData(code);
}

void CharacterCameraBroadcaster::InitiateUnitBase(Ref<UnitBase> unit, Ref<Stats> stats) {
    unit->OnHitSuccess.Add(this, &CharacterCameraBroadcaster::UnitHitSucces);
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    useShake = unit->IsPlayerHero() || (runtime && runtime->isMultiplayerVersus);
    _unitStats = stats;
}

void CharacterCameraBroadcaster::LandedShake(float landedPowerPerc) {
    if (auto shake = GetBaseShakeData(ShakeDataType::Landed, landedPowerPerc)) Deliver(*shake);
}

void CharacterCameraBroadcaster::StepShake(float stepPower) {
    // The sign of the step is dropped, since a negative strength would flip the sign of the shake
    // amount.
    if (auto shake = GetBaseShakeData(ShakeDataType::Step, std::abs(stepPower))) Deliver(*shake);
}

void CharacterCameraBroadcaster::BaseShake(ShakeDataType type) {
    std::optional<ShakeData> shake = GetBaseShakeData(type, 1);
    if (!shake) return;
    Turn(*shake, Facing());
    Deliver(*shake);
}

void CharacterCameraBroadcaster::CodedShake(std::string_view shakeCodeName) {
    // Without a set or an entry of that code nothing shakes and nothing is logged: that is how a fighter goes without.
    if (!_customShakeDataSet) return;
    std::optional<ShakeData> shake = _customShakeDataSet->GetCodedShakeData(shakeCodeName);
    if (!shake) return;
    Turn(*shake, Facing());
    // A priority shake is raised here whatever useShake says, so it skips both the search for
    // neighbours and the weakening by distance.
    shake->IsPriority() ? Shaken.Raise(*shake) : Deliver(*shake);
}

void CharacterCameraBroadcaster::UnitHitSucces(Hit& hit, Ref<Object> hittedUnit) {
    const Ref<CharacterCameraBroadcaster> struck = hittedUnit->Get<CharacterCameraBroadcaster>();
    if (!struck) return;
    // The attacker's sets and multiplier give the strength, but the struck fighter delivers it, so
    // its useShake decides the route. A hit of 10 by a fighter without useShake, at the default
    // multiplier of 0.5, scales the shake by 5.
    if (const auto shake = GetBaseShakeData(ShakeDataType::Hitting, hit.amount)) struck->HittedShake(*shake);
}

void CharacterCameraBroadcaster::HittedShake(ShakeData shake) { Deliver(shake); }

void CharacterCameraBroadcaster::ShakeWithDistance(ShakeData shake, Ref<Object> sourceTransform, float maxDistance) {
    // A collider can be in reach while the fighter's centre is not.
    const float reach = InverseLerp(0, maxDistance, distance(sourceTransform->Position(), Position()));
    // With a maximum of 20, a distance of 10 gives a reach of 0.5 and keeps 1 - 0.25 = 0.75 of the
    // shake: it fades slowly near the source and faster towards the edge.
    Amplify(shake, 1 - reach * reach);
    Shaken.Raise(shake);
}

std::optional<ShakeData> CharacterCameraBroadcaster::GetBaseShakeData(ShakeDataType type, float strength) const {
    std::optional<ShakeData> shake;
    if (_customShakeDataSet) shake = _customShakeDataSet->GetUsedBaseShakeData(type);
    // The choice is made for each type, so a custom set may hold just a few types and leave the
    // others to the common set.
    if (!shake && _shakeDataSet) shake = _shakeDataSet->GetUsedBaseShakeData(type);
    if (shake) Amplify(*shake, strength * (useShake ? _playerValueMultiplier : _nonPlayerValueMultiplier));
    return shake;
}

void CharacterCameraBroadcaster::Deliver(ShakeData& shake) { useShake ? Shaken.Raise(shake) : NonPlayerShake(shake); }

void CharacterCameraBroadcaster::NonPlayerShake(const ShakeData& shake) {
    for (const Ref<Collider>& collider :
         Physics::OverlapCircleAll(Position(), _nonPlayerShakeRadius, _unitPresenceLayer)) {
        const Ref<CharacterCameraBroadcaster> near = collider->AttachedObject()->Get<CharacterCameraBroadcaster>();
        // The receiver must have useShake on, so a shake is not passed on a second time. It also
        // rules out the sender, whose own collider may lie in the circle.
        if (near && near->useShake) near->ShakeWithDistance(shake, Owner(), _nonPlayerShakeRadius);
    }
}

float CharacterCameraBroadcaster::Facing() const { return _unitStats ? _unitStats->PlayerFacingToFloat() : 1; }

}  // namespace tt
