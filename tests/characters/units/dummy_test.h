/*
 * Supplies a fixture that registers fighter templates as text, spawns fighters, crates and floors
 * from such text, and sends hits straight from one fighter to another. A test usually shapes a hit
 * with Blow and Flooring, passes it to Strike, then reads health, velocity or gauges from the
 * target. The round values in the shared data let the expected results be worked out by hand.
 */
#pragma once

#include "characters/fighters/character_main_controller.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "engine/physics/physics.h"
#include "support/world_test.h"

namespace tt {

/// Weightless fighters with round numbers and no clips, on a floor whose top is at y = -2.
class DummyTest : public WorldTest {
protected:
    using Fighter = Ref<CharacterMainController>;

    // The templates are registered in the constructor because derived fixtures spawn fighters in
    // their member initialisers, which run after this body but before SetUp.
    DummyTest() {
        AddContent("test/dummy_data", R"(
type: CharacterData
HP: 1000
Damage: 50
staggerResist: 50
blockStaggerReduction: 30
knockdownDamage: 0.1
knockdownedForce: 10
cdSkillA: 10
cdSkillD: 4
energySkillU: 200
moveForce: 60
)");
        // A dot links a field to a component on the same object, and a name such as $Hurt to the
        // child so called. Zero gravity leaves a velocity as a hit set it, and zero passive
        // regeneration means the ultimate's gauge does not fill with time.
        AddContent("test/dummy", R"(
layer: Enemy
Body: {gravityScale: 0, freezeRotation: true}
CharacterMainController: {charBase: ., unitBase: ., stats: ., move: ., combat: ., skill: ., takeHit: ., charVisual: .,
  cameraBroadcaster: ., groundCheck: ., rb: ., mainColliders: $Hurt, unitCollider: $Trunk, groundCollider: $Feet}
UnitBase: {unitData: test/dummy_data, damageReductionPercentage: 0.3}
Stats:
Character_TakeHit: {minForceTakenPerc: 1, maxForceTakenPerc: 1}
CharacterBase: {unitBase: .}
CharacterMovement:
CharacterCombat:
CharacterSkill: {passiveEnergyRegenValue: 0}
GroundChecker: {mainControl: ., layerGroundDetect: Ground, groundDetectorOffset: [0, -2]}
CharacterVisual:
CharacterCameraBroadcaster:
CharacterFxSelf:
CharacterStatusEffect:
StaggerShield:
CharacterComponent: {unitBase: ., characterBase: ., characterMovement: ., characterTakeHit: .,
  characterSkillController: ., characterFxSelf: ., staggerShield: .}
children:
  Hurt: {BoxCollider: {size: [2, 2], trigger: true}}
  Trunk: {BoxCollider: {size: [1, 1]}}
  Feet: {layer: GroundCollider, CircleCollider: {radius: 0.2}, CharacterGroundCollider: }
  Visual: {Animator: , AnimationEvent: , AnimationTakeEvent: }
)");
    }

    /// A started enemy that faces right. `more` is laid over its template.
    Fighter Dummy(float x = 0, const std::string& more = "") { return Place("test/dummy", x, more); }

    Fighter Hero(float x = 0, const std::string& more = "") {
        // Registered again under the same name on each call; the text does not vary, so a test can
        // place several heroes.
        AddContent("test/hero", "extends: test/dummy\nlayer: Player\nUnitBase: {unitFaction: Player, type: Boss}");
        return Place("test/hero", x, more);
    }

    /// A unit that is no fighter.
    Ref<UnitBase> Crate(float x) {
        return Spawn<UnitBase>(
            fmt::format("position: [{}, 0]\nlayer: Enemy\nBody: {{type: Static}}\nBoxCollider:\n"
                        "UnitBase: {{unitData: test/dummy_data, type: Item}}",
                        x));
    }

    Ref<Object> Floor(Vec2 top = {0, -2}) {
        // The box is 2 high and its centre sits 1 below the position, so its upper face lies
        // exactly at `top`. It reaches 50 to either side of top.x.
        return Spawn(fmt::format("position: [{}, {}]\nlayer: Ground\nBoxCollider: {{size: [100, 2], offset: [0, -1]}}",
                                 top.x, top.y));
    }

    /// Returns the hit as the pipeline has left it.
    static Hit Strike(Fighter attacker, Fighter target, Hit hit) {
        // Overwrites any source the caller had set. The hit is taken by value, so the caller's own
        // copy stays unchanged and can be struck again.
        hit.hitSource = attacker->Owner();
        hit.ApplyHit(target->Owner(), {});
        return hit;
    }

    static Hit Blow(float amount, float stagger = 0, Vec2 force = {}) {
        Hit hit;
        hit.amount = amount;
        hit.staggerGive = stagger;
        hit.force = force;
        return hit;
    }

    static Hit Flooring(Hit hit) {
        hit.isKnockdownHit = true;
        return hit;
    }

private:
    // `more` follows the template's lines at the top level, so it must start with top-level keys
    // and may replace ones given before it. The frame that follows lets the components start
    // before the test touches them.
    Fighter Place(const std::string& base, float x, const std::string& more) {
        const Fighter fighter =
            Spawn<CharacterMainController>(fmt::format("extends: {}\nposition: [{}, 0]\n{}", base, x, more));
        Frame();
        return fighter;
    }
};

}  // namespace tt
