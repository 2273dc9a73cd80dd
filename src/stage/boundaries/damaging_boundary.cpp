/*
 * Moves a damaging boundary along x at a growing speed once its delay is over, the match is
 * running and the hero is alive. OnEnable resets the damage, delay, speed and look. Each frame
 * also decides whether the hero may be revived, from which side of the boundary he is on.
 */
#include "stage/boundaries/damaging_boundary.h"

#include "characters/units/unit_base.h"
#include "data/definitions/stage_data.h"
#include "data/state/runtime_data.h"
#include "match/game_manager.h"
#include "match/revive_system.h"
#include "skills/projectiles/areas/damaging_aoe.h"

namespace tt {
namespace {

float ValueOrLast(const std::vector<float>& values, std::size_t index) {
    // Needs a non-empty list, since size() - 1 would wrap around; HasUsableValues ensures that.
    // With {5, 8} and four areas, the values are 5, 8, 8, 8.
    return values[std::min(index, values.size() - 1)];
}

}  // namespace

TT_REGISTER(DamagingBoundary)

void DamagingBoundary::OnEnable() {
    InitiateDamagingAOE();
    InitiateTravelDelay();
    InititateTravelSpeed();
    InitiateVisual(RuntimeData::Instance()->CurrentStageData()->backgroundArena);
}

bool DamagingBoundary::HasUsableValues() const {
    const auto fits = [this](const std::vector<float>& values) {
        return !values.empty() && values.size() <= _damagingAOEs.size();
    };
    return fits(_aoesDamage) && fits(_aoesDamageInterval);
}

void DamagingBoundary::InitiateDamagingAOE() {
    if (!HasUsableValues()) return Owner()->SetActive(false);
    for (std::size_t i = 0; i < _damagingAOEs.size(); ++i) {
        _damagingAOEs[i]->baseDamage = ValueOrLast(_aoesDamage, i);
        _damagingAOEs[i]->SetDamageInterval(ValueOrLast(_aoesDamageInterval, i));
    }
}

void DamagingBoundary::InitiateVisual(BGArena arena) {
    for (const BoundaryObject& look : _boundaryObjs) {
        // Looks of other arenas are not switched off here, so they have to start inactive.
        if (look.arena == arena) look.obj->SetActive(true);
    }
}

void DamagingBoundary::OnFrame() {
    // Counts from activation, even while the match is not ready.
    if (_travelDelayTimer > 0) _travelDelayTimer -= Time::Delta();
    if (ShouldTravel()) Travel();
    WithholdRevive();
}

bool DamagingBoundary::ShouldTravel() const {
    const Ref<GameManager> match = GameManager::Instance();
    return match && match->isGameReady && !match->isGameOver && match->firstPlayer &&
           match->firstPlayer->Get<UnitBase>()->isAlive && _travelDelayTimer <= 0;
}

void DamagingBoundary::Travel() {
    Owner()->Translate({_currentTravelSpeed * Time::Delta(), 0, 0});
    // From 2 to 6 at 0.5 per second takes 8 seconds. The last increase may overshoot slightly; the
    // next frame moves at that speed, then clamps it. A maximum lowered through SetMaxTravelSpeed
    // takes hold the same way.
    if (_currentTravelSpeed < _maxTravelSpeed) {
        _currentTravelSpeed += _travelSpeedIncrease * Time::Delta();
    } else {
        _currentTravelSpeed = _maxTravelSpeed;
    }
}

void DamagingBoundary::WithholdRevive() const {
    const Ref<GameManager> match = GameManager::Instance();
    const Ref<ReviveSystem> revives = ReviveSystem::Instance();
    if (!match || !revives) return;
    const Ref<Object> hero = match->firstPlayer;
    const float deadlyWay = _noReviveSide == BoundarySide::Right ? 1 : -1;
    // With the left side deadly and the boundary at x = 10, a hero at 8 gives 2 and cannot be
    // revived, while one at 12 gives -2 and can. Standing exactly at 10 still allows it; having no
    // hero does not.
    revives->isRevivable = hero && (hero->Position().x - Position().x) * deadlyWay <= 0;
}

void DamagingBoundary::Check(Problems& problems) const {
    problems.Require(HasUsableValues(), "needs at least one damage and one interval, and no more than it has areas");
    // Walks the enumeration and not the list, so that an arena without an entry is reported.
    for (const auto& [arena, name] : kEnumerators<BGArena>) {
        problems.Require(std::ranges::count(_boundaryObjs, arena, &BoundaryObject::arena) > 0, "has no look for {}",
                         name);
    }
}

}  // namespace tt
