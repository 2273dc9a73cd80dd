/*
 * Releases children at the fighter's position on a timer, up to a limit alive at once and a limit
 * for its whole life. Each child leaves the list through its own death event, which makes room for
 * another. The fighter's death runs KillChildren on those that are left.
 */
#include "stage/spawning/spawner_from_unit.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/unit_base.h"
#include "core/effect_pooler.h"
#include "stage/level.h"
#include "stage/section_base.h"
#include "stage/spawning/unit_setup.h"

namespace tt {
namespace {

constexpr float kEffectScale = 1.5f;
constexpr float kEffectDrop = 1.5f;

}  // namespace

TT_REGISTER(Spawner_FromUnit)

void Spawner_FromUnit::OnCreate() {
    _mainController = Get<CharacterMainController>();
    _currentSpawnInterval = _spawnInterval;
}

void Spawner_FromUnit::OnStart() { Get<UnitBase>()->OnDie.Add(this, &Spawner_FromUnit::KillChildren); }

void Spawner_FromUnit::OnFrame() {
    if (!_mainController->unitBase->isAlive) return;
    if (_currentSpawnInterval > 0) {
        _currentSpawnInterval -= Time::Delta();
        return;
    }
    // The timer restarts even when MayRelease refuses. With an interval of 5, a child that dies 1
    // second after a refusal is replaced about 4 seconds later.
    _currentSpawnInterval = _spawnInterval;
    if (MayRelease()) ReleaseChild();
}

bool Spawner_FromUnit::MayRelease() const {
    // Once a section is won, the current one is still hidden or lies past the last.
    const Ref<Level> level = Level::Instance();
    return level && !level->IsStageComplete() && std::ssize(_spawnnedUnits) < _maxLimitActiveSpawnnedUnit &&
           _spawnCount < _maxSpawnCount;
}

void Spawner_FromUnit::ReleaseChild() {
    const Ref<Object> folder = Level::Instance()->CurrentSection()->Get<SectionBase>()->presetUnit;
    const Ref<Object> child = Instantiate(_unitToSpawnPrefabs, Position(), folder);
    UnitSetup::ApplyDifficulty(child);
    child->SetLayer(Owner()->GetLayer());

    UnitBase& unit = *child->Get<UnitBase>();
    unit.unitFaction = _mainController->unitBase->unitFaction;
    unit.OnDie.Add(this, [this](Ref<Object> dead, Vec2 /*force*/) { std::erase(_spawnnedUnits, dead); });
    _spawnnedUnits.push_back(child);
    ++_spawnCount;

    if (!_fxSpawn || !_mainController->fxPool) return;
    const Vec3 feet = Position() - Vec3(0, kEffectDrop, 0);
    if (const Ref<Object> effect = _mainController->fxPool->Generate(_fxSpawn->Name(), feet)) {
        effect->SetLocalScale(Vec3(kEffectScale));
    }
}

void Spawner_FromUnit::KillChildren() {
    // The list is swapped for an empty one before the loop. A dying child's OnDie handler erases
    // from _spawnnedUnits, which would otherwise upset the iteration.
    for (const Ref<Object>& child : std::exchange(_spawnnedUnits, {})) {
        if (!child) continue;
        UnitBase& unit = *child->Get<UnitBase>();
        unit.ReceiveInstantDamage(unit.maxHealth, {1, 1});
    }
}

}  // namespace tt
