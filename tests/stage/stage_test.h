#pragma once

#include "characters/units/unit_base.h"
#include "data/definitions/stage_data.h"
#include "journey/quick_match.h"
#include "match/game_manager.h"
#include "stage/level.h"
#include "stage/spawning/spawner_controller.h"
#include "stage/stage_generator.h"
#include "support/world_test.h"

namespace tt {

/// Plays a stage in the real match scene.
class StageTest : public WorldTest {
protected:
    static constexpr const char* kHero = "fighters/rex/rex";

    /// Loads the stage, given as the fields of a StageData.
    void Build(const std::string& stageFields, const char* hero = kHero) {
        AddContent("test/stage", "type: StageData\n" + stageFields);
        QuickMatch([this] { Frame(); }).Play("test/stage", hero);
    }

    /// The same, and runs until the first section's intro is over.
    void Play(const std::string& stageFields, const char* hero = kHero) {
        Build(stageFields, hero);
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->isGameReady; }, 5));
    }

    static Ref<UnitBase> Hero() { return StageGenerator::Instance()->tPlayer->Get<UnitBase>(); }
    static Ref<SpawnerController> Director() { return StageGenerator::Instance()->CurrentSpawnController(); }
    static void MoveHero(float x, float y = 2.1f) { Hero()->Owner()->SetPosition(Vec2(x, y)); }
    static void Kill(Ref<UnitBase> unit) { unit->ReceiveInstantDamage(unit->maxHealth); }

    /// The living units of a side, the hero aside.
    static std::vector<Ref<UnitBase>> Living(Faction side) {
        std::vector<Ref<UnitBase>> units = Scenes::FindAll<UnitBase>();
        std::erase_if(
            units, [&](Ref<UnitBase> unit) { return !unit->isAlive || unit->unitFaction != side || unit == Hero(); });
        return units;
    }

    static bool IsOver() { return GameManager::Instance()->isGameOver; }
    static bool IsWon() { return IsOver() && Level::Instance()->currentStage == Level::Instance()->totalStage; }
};

}  // namespace tt
