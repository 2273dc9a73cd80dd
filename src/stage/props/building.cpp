/*
 * Runs a building from its registration with the spawn controller to its collapse. While enabled
 * it listens to its unit: a hit with enough stagger plays an effect on the collider and triggers
 * the hit visuals of the parts, and death starts their destruction, reports to the objective
 * counter and hides the object after the collapse time. Registration runs as a routine of its own,
 * since the spawn controller may not exist yet when the building is enabled.
 */
#include "stage/props/building.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/unit_base.h"
#include "core/effect_pooler.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "match/revive_system.h"
#include "skills/projectiles/visuals/object_visual.h"
#include "stage/chunk_data.h"
#include "stage/props/destroyable_object_counter.h"
#include "stage/spawning/spawner_controller.h"
#include "stage/stage_generator.h"

namespace tt {
namespace {

/// Gives whoever placed the building time to set its faction.
constexpr float kRegisterDelay = 0.01f;
constexpr float kCollapseTime = 2.25f;

// Gives the point that a blow came from: the view point of a fighter that has one, otherwise the
// position of the source. A hit without a source yields a default Vec2.
Vec2 OriginOf(const Hit& hit) {
    if (!hit.hitSource) return {};
    const Ref<CharacterMainController> fighter = hit.hitSource->Get<CharacterMainController>();
    return fighter && fighter->unitBase->viewPoint ? fighter->unitBase->viewPoint->Position()
                                                   : hit.hitSource->Position();
}

}  // namespace

TT_REGISTER(Building)

void Building::OnEnable() {
    _buildingObjectVisuals = _visual->GetAllInChildren<ObjectVisual>();
    unitBase->OnTakeHit.Add(this, [this](Hit& hit, Ref<Object> /*unit*/) { UnitBase_OnTakeHit(hit); });
    unitBase->OnDie.Add(this, &Building::UnitBase_OnDie);
    // Once only: registered again, one building would get a second marker and a second health panel.
    if (!_isRegistered) Start(DelayRegist());
}

// OnEnable adds both handlers each time, so without this a building enabled again would react
// twice to each hit.
void Building::OnDisable() {
    if (!unitBase) return;
    unitBase->OnTakeHit.RemoveAllOf(this);
    unitBase->OnDie.RemoveAllOf(this);
}

Routine Building::DelayRegist() {
    const Ref<StageGenerator> builder = StageGenerator::Instance();
    if (!builder) co_return;
    // Waits once even if the controller is already there, so that the delay for the faction holds
    // in every case, then looks again every 0.01 seconds.
    do {
        co_await Seconds(kRegisterDelay);
    } while (!builder->CurrentSpawnController());
    // The flag is tested again after the wait and set in the same step: if a quick disable and
    // enable left two of these routines waiting, only the first would register the building.
    if (!std::exchange(_isRegistered, true)) builder->CurrentSpawnController()->BuildingRegister(this);
}

void Building::UnitBase_OnTakeHit(const Hit& hit) {
    const Ref<EffectPooler> pool = EffectPooler::Instance();
    // How far the stagger exceeds the threshold, as a share of it. With the default of 10, a
    // stagger of 15 gives 0.5 and one of 10 gives 0, while anything less is negative and stops at
    // the next line.
    const float strength = (hit.staggerGive - _damageScaleforVfx) / _damageScaleforVfx;
    if (!_hittedVfx || !pool || strength < 0 || !unitBase->isAlive) return;

    const Vec2 scatter{Random::Range(_minVfxPosOffset, _maxVfxPosOffset),
                       Random::Range(_minVfxPosOffset, _maxVfxPosOffset)};
    // The scatter moves the point that is looked from, not the result, so the effect varies in
    // place but stays on the collider.
    const Vec2 point = _buildingCollider->ClosestPoint(OriginOf(hit) + scatter);
    const Ref<Object> effect = pool->Generate(_hittedVfx->Name(), Vec3(point, 0));
    const Ref<ObjectVisual> effectVisual = effect ? effect->Get<ObjectVisual>() : nullptr;
    if (effectVisual && effectVisual->ObjectAnimator()) effectVisual->ObjectAnimator()->SetFloat("Blend", strength);

    for (const Ref<ObjectVisual>& part : _buildingObjectVisuals) part->TriggerHit();
}

void Building::UnitBase_OnDie() {
    if (const Ref<ReviveSystem> revives = ReviveSystem::Instance()) revives->isBuildingExploding = true;
    for (const Ref<ObjectVisual>& part : _buildingObjectVisuals) part->TriggerDestroy();
    // Destroyed as it falls: the objectives hear of it now, so that a hero who falls during the collapse has still
    // brought it down.
    if (const Ref<DestroyableObjectCounter> counter = DestroyableObjectCounter::Instance()) {
        counter->UnRegisterItem(Owner());
    }
    CallAfter(kCollapseTime, [this] { EndGame(); });
}

void Building::EndGame() { Owner()->SetActive(false); }

void Building::Check(Problems& problems) const {
    problems.Require(unitBase && _visual && _buildingCollider, "needs a unitBase, a visual and a buildingCollider");
    // UnitBase_OnTakeHit divides by this value: zero has no quotient, and a negative one would
    // turn the sign that tells weak hits from strong ones.
    problems.Require(_damageScaleforVfx > 0, "damageScaleforVfx must be above 0");
    problems.Require(!GetInParent<ChunkData>(), "is for objective units, which a stage places: a chunk holds none");
}

}  // namespace tt
