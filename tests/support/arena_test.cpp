/*
 * Builds a small arena from YAML, sets fighters in it and works them through their stick, action
 * queue and hits. Place leaves the AI off, so a fighter acts on what the test asks; PlaceComputer
 * starts from the same set-up and then switches the AI on. Placing, walking and playing attacks or
 * skills run frames themselves, while Strike and the readings do not advance time.
 */
#include "support/arena_test.h"

#include "characters/ai/character_ai.h"
#include "characters/fighters/animation_event.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"

namespace tt {

// Offsets put the edges where the constants say: the floor is 4 high and centred at -2, so its top
// is at 0, and the left wall, 4 wide and centred 2 beyond -30, has its inner face at -30. Doubled
// braces are fmt's way to print single ones.
void ArenaTest::BuildArena() {
    Spawn(fmt::format(R"(
children:
  Pool: {{extends: effects/pool}}
  Floor: {{layer: Ground, BoxCollider: {{size: [100, 4], offset: [0, -2]}}, GroundType: {{}}}}
  Left Wall: {{layer: Ground, position: [-{0}, 0], BoxCollider: {{size: [4, 200], offset: [-2, 0]}}}}
  Right Wall: {{layer: Ground, position: [{0}, 0], BoxCollider: {{size: [4, 200], offset: [2, 0]}}}}
  Platform: {{layer: Platform, position: [{1}, {2}], BoxCollider: {{size: [8, .5], offset: [0, -.25], oneWay: true}}}}
)",
                      kWallX, kPlatform.x, kPlatform.y));
}

ArenaTest::Fighter ArenaTest::Place(const std::string& path, float x, Faction faction) {
    const Ref<Object> object = Instantiate(Content::Load<Object>(path), Vec3(x, 0, 0));
    const Fighter fighter = object->Get<CharacterMainController>();
    // The origin need not be at the soles: if they are at -1.2, this lifts the fighter by 1.2 onto
    // the floor.
    object->Translate({0, -FeetY(fighter), 0});
    object->SetLayer(Layer::Named(faction == Faction::Player ? "Player" : "Enemy"));
    fighter->unitBase->unitFaction = faction;
    fighter->Get<CharacterAI>()->SetEnabled(false);
    Frame();
    fighter->move->SpawnFaceDirection(x > 0 ? -1 : 1);
    Run(0.2f);
    return fighter;
}

ArenaTest::Fighter ArenaTest::PlaceComputer(const std::string& path, float x, Faction faction, Difficulty difficulty) {
    const Fighter fighter = Place(path, x, faction);
    const Ref<CharacterAI> brain = fighter->Get<CharacterAI>();
    // Difficulty and range are set before the switch, so the AI does not start on old values.
    brain->SetAIDifficulty(fighter->Data().GetAIDifficultyData(static_cast<int>(difficulty)));
    brain->UpdateTargetDetectionRange(true);
    brain->SetEnabled(true);
    return fighter;
}

void ArenaTest::Walk(Fighter fighter, float direction, float seconds) {
    for (float time = 0; time < seconds; time += kFrame) {
        fighter->Move(direction);
        Frame();
    }
}

void ArenaTest::PlayCombo(Fighter fighter) {
    bool hasStarted = false;
    const auto pressUntilOver = [&] {
        const bool isAttacking = fighter->stats->isAttacking;
        // Returns before queueing, so no second chain is asked for. hasStarted stays true, so
        // RunUntil, which asks once more after success, gets the same answer.
        if (hasStarted && !isAttacking) return true;
        hasStarted = isAttacking;
        fighter->actionQueue = QueuedAction::kNormalAttack;
        return false;
    };
    EXPECT_TRUE(RunUntil(pressUntilOver, 8)) << fighter->Owner()->Name() << " is stuck in " << StateOf(fighter);
}

bool ArenaTest::PlaySkill(Fighter fighter, WhichSkill skill) {
    // Indexed by WhichSkill, so the order must follow that enum.
    constexpr std::array kRequests{QueuedAction::kSkillA, QueuedAction::kSkillD, QueuedAction::kSkillU};
    fighter->skill->cdSkillA = fighter->skill->cdSkillD = 0;
    fighter->skill->energySkillU = CharacterSkill::kFullEnergy;
    Frame();
    fighter->actionQueue = kRequests.at(static_cast<std::size_t>(skill));
    Frame();
    return fighter->stats->isUsingSkill &&
           RunUntil([&] { return fighter->CekStatusCanUse(SkillType::Move) || !fighter->unitBase->isAlive; }, 10);
}

void ArenaTest::Strike(Fighter attacker, Fighter target, Hit hit) {
    hit.hitSource = attacker->Owner();
    hit.ApplyHit(target->Owner(), target->mainColliders.front());
}

float ArenaTest::FeetY(Fighter fighter) { return fighter->groundCollider->WorldBounds().min.y; }
float ArenaTest::HealthLost(Fighter fighter) { return fighter->unitBase->maxHealth - fighter->unitBase->currentHealth; }

std::string ArenaTest::StateOf(Fighter fighter) {
    return std::string(fighter->GetInChildren<AnimationEvent>(Inactive::Include)->anim->StateName());
}

}  // namespace tt
