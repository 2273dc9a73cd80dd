/*
 * Follows a hit from Strike to its results: events, health, stagger, push, knockdown, ultimate
 * charge, death and revival, and the armour that soaks stagger. The first fixture sets an enemy at
 * 0, facing right, against a hero at 4 who is turned to face it; the second gives the enemy armour
 * and leaves the hero facing away. Expected numbers come from the shared dummy data, chiefly 1000
 * health and a stagger resistance of 50. Several tests strike more than once, so health, gauges
 * and timers carry over from one step to the next unless they are reset.
 */
#include "characters/fighters/character_skill.h"
#include "characters/units/armour/stagger_shield.h"
#include "characters/units/dummy_test.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"

namespace tt {
namespace {

using testing::ElementsAre;

class HitTest : public DummyTest {
protected:
    // Records the order in which events are raised, across both fighters, in one list. Call it
    // before the first strike, as earlier events are not recorded.
    void Listen() {
        const auto note = [this](auto& event, const char* name) {
            event.Add(&*target, [this, name] { heard.emplace_back(name); });
        };
        note(target->unitBase->OnTakeAnyHit, "any");
        note(target->unitBase->OnAttackBlocked, "blocked");
        note(target->unitBase->OnAttackNotBlocked, "unblocked");
        note(target->unitBase->OnDecreaseHp, "hp");
        note(target->unitBase->OnDie, "die");
        note(target->unitBase->OnTakeHit, "taken");
        note(attacker->unitBase->OnHitSuccess, "success");
        note(attacker->unitBase->OnHitFail, "fail");
    }

    // A hero starts out facing right, away from the target. Turned left it faces its target, which
    // makes its ordinary blows frontal and so open to blocking.
    void SetUp() override { attacker->stats->SetIsFacingRight(false); }

    Fighter target = Dummy(0);
    Fighter attacker = Hero(4);
    std::vector<std::string> heard;
};

TEST_F(HitTest, AKillingHitRaisesItsEventsInOrderAndTheDeadRefuseTheNext) {
    Listen();
    Strike(attacker, target, Blow(1000));
    // The exchange empties the list, so the check below sees just what happens after death.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("any", "unblocked", "hp", "die", "taken", "success"));
    Strike(attacker, target, Blow(1000));
    // A second death adds no entry: the refused blow accounts for both "any" and "fail", and "die"
    // is not raised again.
    target->unitBase->Die();
    EXPECT_THAT(heard, ElementsAre("any", "fail"));
}

TEST_F(HitTest, ProtectionRefusesTheRightHitsAndWearsOffAfterFourSeconds) {
    UnitBase& unit = *target->unitBase;
    Hit skill = Blow(10);
    skill.hitType = AttackType::Skill;
    unit.SetIsSemiInvulnerable(true);
    // Semi-invulnerability turns away this plain blow but lets the skill through, hence 990 and
    // not 989. It also lifts the stagger resistance from 50 to 150.
    Strike(attacker, target, Blow(1));
    Strike(attacker, target, skill);
    EXPECT_EQ(unit.currentHealth, 990);
    EXPECT_EQ(target->takeHit->CurrentStaggerRes(), 150);

    unit.isFullInvulnerable = true;
    // At 3.9 seconds full protection still refuses even a skill. At 4.1 both kinds have run out:
    // the plain blow lands and the resistance is back at 50.
    Run(3.9f);
    Strike(attacker, target, skill);
    EXPECT_EQ(unit.currentHealth, 990);
    Run(0.2f);
    Strike(attacker, target, Blow(1));
    EXPECT_EQ(unit.currentHealth, 989);
    EXPECT_EQ(target->takeHit->CurrentStaggerRes(), 50);
}

TEST_F(HitTest, ABlockSoftensEveryPartOfAFrontalHit) {
    Listen();
    target->unitBase->SetIsBlocking(true);
    // Unblocked, this hit would cost 200, its own 100 and another 100 for the knockdown. Blocked
    // it costs 80, floors nobody, pushes with a quarter of its force and charges both gauges by
    // half of the 12 and 10 that energy 20 otherwise gives.
    Hit hit = Flooring(Blow(100, 70, {-8, 0}));
    hit.atkValue = 20;
    Strike(attacker, target, hit);

    EXPECT_THAT(heard, ElementsAre("any", "blocked", "hp", "taken", "fail"));
    EXPECT_EQ(target->unitBase->currentHealth, 920);
    EXPECT_FALSE(target->unitBase->isKnockdown);
    EXPECT_TRUE(target->unitBase->isBlocking);
    EXPECT_FLOAT_EQ(target->rb->Velocity().x, -2);
    EXPECT_FLOAT_EQ(target->skill->energySkillU, 6);
    EXPECT_FLOAT_EQ(attacker->skill->energySkillU, 5);
}

// Both sides charge their ultimate by the blow's energy, the defender by a fifth more. A skill that floors the target
// without carrying energy, such as an ultimate, still gives the fallen a fixed 50; nothing else that carries none does.
TEST_F(HitTest, TheUltimateChargesByTheBlowsEnergyAndByAFixedShareForBeingFlooredByASkill) {
    struct Case {
        AttackType type;
        bool isKnockdown;
        float atkValue;
        float defenderGauge, attackerGauge;  ///< Half the energy, as the dummies need 200 for a full bar.
    };
    const Case cases[] = {
        {AttackType::Skill, true, 0, 25, 0},     {AttackType::Skill, false, 0, 0, 0},
        {AttackType::Normal, true, 0, 0, 0},     {AttackType::Skill, true, 20, 12, 10},
        {AttackType::Normal, false, 20, 12, 10},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(each.type) << (each.isKnockdown ? " knockdown" : "") << ", energy "
                                        << each.atkValue);
        // Each row strikes a new fighter, so neither a gauge nor a knockdown from the row before
        // can colour the result. The attacker is shared, which is why its gauge is cleared by
        // hand.
        const Fighter struck = Dummy(-4);
        attacker->skill->energySkillU = 0;
        Hit hit = Blow(1);
        hit.hitType = each.type;
        hit.isKnockdownHit = each.isKnockdown;
        hit.atkValue = each.atkValue;
        Strike(attacker, struck, hit);
        EXPECT_FLOAT_EQ(struck->skill->energySkillU, each.defenderGauge);
        EXPECT_FLOAT_EQ(attacker->skill->energySkillU, each.attackerGauge);
    }
}

TEST_F(HitTest, ABlockStopsNeitherASkillNorAHitFromBehind) {
    target->unitBase->SetIsBlocking(true);
    Hit skill = Blow(100);
    skill.hitType = AttackType::Skill;
    EXPECT_EQ(Strike(attacker, target, skill).amount, 100);
    // The target faces right, so -4 is behind its back. The block fails there although the hit
    // pushes toward the attacker's front, which would be held if it came from the target's front.
    attacker->Owner()->SetPosition(Vec2(-4, 0));
    EXPECT_EQ(Strike(attacker, target, Blow(100, 0, {5, 0})).amount, 100);
}

// With the attacker in front but turned away, only the way the hit pushes decides: one that draws the target toward
// its front is held, one that shoves it back is not, however weak.
TEST_F(HitTest, AgainstAFoeTurnedAwayTheBlockHoldsOnlyAHitThatDrawsTheTargetIn) {
    target->unitBase->SetIsBlocking(true);
    attacker->stats->SetIsFacingRight(true);
    // The row {0, 5} marks the boundary: a hit with no sideways push is still held. The last two
    // rows differ only in strength and both get through.
    const std::pair<Vec2, bool> rows[] = {{{3, 0}, true}, {{0, 5}, true}, {{-3, 0}, false}, {{-40, 0}, false}};
    for (const auto& [force, isHeld] : rows) {
        target->rb->SetVelocity({});
        EXPECT_EQ(Strike(attacker, target, Blow(100, 0, force)).amount < 100, isHeld) << force.x << ", " << force.y;
    }
}

TEST_F(HitTest, StaggerBeyondTheResistanceBecomesHurtTimeAndAnyHitPushes) {
    // Stagger above 50 turns into hurt time at a hundredth of a second per point, up to one
    // second: 80 gives 0.3, 250 is cut to 1, and 40 gives none but still pushes.
    for (const auto& [stagger, hurtTime] : {std::pair{40.0f, 0.0f}, {80.0f, 0.3f}, {250.0f, 1.0f}}) {
        // Clearing the velocity keeps the pushes from adding up, so each row can expect exactly
        // -3.
        target->rb->SetVelocity({});
        EXPECT_GT(Strike(attacker, target, Blow(1, stagger, {-3, 0})).direction.x, 0);
        EXPECT_FLOAT_EQ(target->takeHit->timeToRecovery, hurtTime);
        EXPECT_FLOAT_EQ(target->rb->Velocity().x, -3);
    }
    // Counted from the last hit, whose hurt time is one second: still hurt at 0.9, recovered at
    // 1.1.
    Run(0.9f);
    EXPECT_TRUE(target->unitBase->isHitted);
    Run(0.2f);
    EXPECT_FALSE(target->unitBase->isHitted);
}

TEST_F(HitTest, AKnockdownThatNamesNoColliderStillCostsHealthAndThrows) {
    int knockdowns = 0;
    target->takeHit->OnKnockdown.Add(&*target, [&] { ++knockdowns; });
    Strike(attacker, target, Flooring(Blow(10, 0, {-2, 0})));
    EXPECT_EQ(knockdowns, 1);
    // The blow takes 10 and the knockdown a tenth of 1000 health, 110 together. The knockdown
    // force of 10 adds to the hit's push of -2 and also throws the target upward.
    EXPECT_EQ(target->unitBase->currentHealth, 890);
    EXPECT_EQ(target->rb->Velocity(), Vec2(-12, 10));
    EXPECT_FALSE(target->IsMainColliderEnabled());
}

TEST_F(HitTest, EveryBodyButTheHerosIsRemoved) {
    const Fighter vanisher = Dummy(-10);
    target->unitBase->Die();
    attacker->unitBase->Die();
    // This force marks a body that disappears at once: it is inactive straight after dying, while
    // an ordinary body stays active until it is removed.
    vanisher->unitBase->Die({Character_TakeHit::kVanishingForceX, 0});
    EXPECT_TRUE(target->Owner()->IsActive());
    EXPECT_FALSE(vanisher->Owner()->IsActive());
    Run(2.7f);
    // A Ref turns false when its object is destroyed, so these lines prove removal and not just
    // deactivation.
    EXPECT_FALSE(target);
    EXPECT_FALSE(vanisher);
    EXPECT_TRUE(attacker);
}

TEST_F(HitTest, AFallenHeroRevivesOnTheNearestGroundOrElseWhereItIs) {
    UnitBase& hero = *attacker->unitBase;
    attacker->Owner()->SetPosition(Vec2(4, -20));
    hero.ReceiveInstantDamage(2000);
    // No ground has been placed yet, so the hero stays at its spot and just regains full health.
    hero.Revive();
    EXPECT_EQ(Vec2(hero.Position()), Vec2(4, -20));
    EXPECT_EQ(hero.currentHealth, 1000);

    Floor({60, 0});
    Floor({-20, 0});
    // From x = 4 the floor placed at -20 is nearer than the one at 60. The hero appears 3 above
    // its upper face, at the floor's own x and not at the closest point of its surface.
    hero.Revive();
    EXPECT_EQ(Vec2(hero.Position()), Vec2(-20, 3));
    // Protection after a revival lasts about 5 seconds, longer than the 4 it lasts when the flag
    // is set directly.
    Run(4.8f);
    EXPECT_TRUE(hero.isFullInvulnerable);
    Run(0.4f);
    EXPECT_FALSE(hero.isFullInvulnerable);
}

TEST_F(HitTest, TheDeathRollThrowsByTheSpeedTheBodyDiedWith) {
    struct Case {
        float mass;
        Vec2 velocity;
        float forceY;
        Vec2 thrown;
    };
    // A hop of 5 below a speed of 5 and of 20 above it, half the speed again below 55, and a lift for a weak blow.
    const Case cases[] = {
        {1, {3, 0}, 10, {4.5f, 5}},
        {4, {10, 0}, 20, {11.25f, 5}},
        {4, {0, -8}, 20, {0, -4}},
        {2, {60, 0}, 4, {60, 19}},
    };
    // Hop and added speed are divided by mass. In the second row 10 gains 5 / 4 to make 11.25, and
    // the hop is 20 / 4 = 5. In the third, falling at 8 counts as speed: -8 + 5 - 1 = -4. In the
    // last, 60 is past the limit and gains nothing, while the hop gives 10 and the weak blow's
    // lift the other 9.
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "mass " << test.mass << ", speed " << test.velocity.x << ", "
                                        << test.velocity.y);
        const Fighter dying = Dummy(-20);
        dying->rb->SetMass(test.mass);
        // Mass and velocity must be set before Die, which works out the throw from them on the
        // spot.
        dying->rb->SetVelocity(test.velocity);
        dying->unitBase->Die({1, test.forceY});
        EXPECT_NEAR(dying->rb->Velocity().x, test.thrown.x, 1e-4f);
        EXPECT_NEAR(dying->rb->Velocity().y, test.thrown.y, 1e-4f);
    }
}

TEST_F(HitTest, TheDebugKeysStrikeTheirChosenUnitsOncePerPress) {
    Spawn(R"(
children:
  First: {extends: test/dummy, position: [20, 0]}
  Second: {extends: test/dummy, position: [30, 0]}
  Keys:
    CharacterDebugTool: {character: $First, hitClass: {amount: 100, hitSource: $Keys}}
    ForceCharacterToHitted: {player: [$First, $Second], hit: {amount: 30, hitSource: $Keys}})");
    Frame();
    const auto health = [](const char* name) { return Scenes::Find(name)->Get<UnitBase>()->currentHealth; };
    const auto press = [this](Key key) {
        InputFeed::KeyDown(key);
        // The key stays down for many frames, so a tool that struck on each of them would take far
        // more than one hit's health.
        Run(0.5f);
        InputFeed::KeyUp(key);
        Frame();
    };
    press(Key::K);
    EXPECT_EQ(health("First"), 900);
    EXPECT_EQ(health("Second"), 1000);
    press(Key::H);
    EXPECT_EQ(health("First"), 870);
    EXPECT_EQ(health("Second"), 970);
}

class ArmourTest : public DummyTest {
protected:
    // While the armour is up its resistance of 200 is added to the fighter's 50. The recovery of
    // 50 a second starts after a delay of one second.
    Fighter target = Dummy(0, R"(
UnitBase:
  unitData: {extends: test/dummy_data, hasStaggerShield: true, staggerShield: 100, shieldedStaggerResist: 200,
             staggerShieldRecovery: 50, staggerShieldRecoveryDelay: 1}
AudioSource: {group: SFX}
StaggerShieldAudio: {audioSource: ., enabledClip: sound/armour_restore, destroyedClip: sound/armour_break}
StaggerShield: {staggerShieldAudio: .}
)");
    Fighter attacker = Hero(4);
    Ref<StaggerShield> armour = target->Get<StaggerShield>();
};

TEST_F(ArmourTest, ItSoaksStaggerUntilTheHitThatBreaksIt) {
    attacker->stats->SetIsFacingRight(false);
    target->unitBase->SetIsBlocking(true);
    // Of the 50 stagger the block lets just 10 reach the armour. The unblocked 60 below is taken
    // in full, and the armour also prevents its knockdown.
    Strike(attacker, target, Blow(1, 50));
    EXPECT_FLOAT_EQ(armour->CurrentStaggerShield(), 90);

    target->unitBase->SetIsBlocking(false);
    Strike(attacker, target, Flooring(Blow(1, 60)));
    EXPECT_FLOAT_EQ(armour->CurrentStaggerShield(), 30);
    EXPECT_FALSE(target->unitBase->isKnockdown);

    Strike(attacker, target, Blow(1, 120));
    EXPECT_FALSE(armour->IsShieldActive());
    // The breaking hit is measured with its whole stagger against the bare resistance: 120 - 50 =
    // 70 points, or 0.7 seconds. The 30 points of armour that were left soften nothing.
    EXPECT_FLOAT_EQ(target->takeHit->timeToRecovery, 0.7f);
}

TEST_F(ArmourTest, BrokenItRefillsTwiceAsFastAfterTheDelay) {
    // The value stops at 0 however much is taken away, so -500 simply means broken.
    armour->IncreaseShieldValue(-500);
    Run(0.9f);
    EXPECT_EQ(armour->CurrentStaggerShield(), 0);
    // 1.5 seconds after breaking, the delay has used one and half a second of refilling at 100 a
    // second gives 50. The strike shows that armour still refilling soaks no stagger, as its 40
    // points are not taken off.
    Run(0.6f);
    Strike(attacker, target, Blow(1, 40));
    EXPECT_NEAR(armour->CurrentStaggerShield(), 50, 4);
    EXPECT_EQ(target->takeHit->CurrentStaggerRes(), 50);
    Run(0.6f);
    EXPECT_TRUE(armour->IsShieldActive());
    EXPECT_EQ(target->takeHit->CurrentStaggerRes(), 250);

    armour->IncreaseShieldValue(-40);
    // Raising the maximum keeps the share that is filled: 60 of 100 becomes 90 of 150.
    armour->IncreaseMaxShieldValue(50);
    EXPECT_FLOAT_EQ(armour->CurrentStaggerShield(), 90);
}

// Floored, a fighter whose armour is broken skips the wait: the armour begins to come back at once.
TEST_F(ArmourTest, AKnockdownStartsBrokenArmourRefillingWithoutTheDelay) {
    armour->IncreaseShieldValue(-500);
    Strike(attacker, target, Flooring(Blow(1)));
    // Stops the test here if the fighter did not fall, since the refill below depends on the
    // knockdown. With the usual delay the armour would still be at 0 after half a second.
    ASSERT_TRUE(target->unitBase->isKnockdown);
    Run(0.5f);
    EXPECT_NEAR(armour->CurrentStaggerShield(), 50, 4);
}

// For trying armour out: M doubles what is left of the hero's, N empties it. Other units' armour does not answer.
TEST_F(ArmourTest, TheDevelopmentKeysDoubleAndEmptyTheHerosArmourOnly) {
    // Zero recovery holds the hero's armour at the values the keys give it. The enemy's armour
    // does recover, but its one-second delay outlasts the few frames of this test.
    const Fighter hero = Hero(-4, R"(
UnitBase: {unitData: {extends: test/dummy_data, hasStaggerShield: true, staggerShield: 100, staggerShieldRecovery: 0}})");
    const Ref<StaggerShield> heroArmour = hero->Get<StaggerShield>();
    heroArmour->IncreaseShieldValue(-60);
    armour->IncreaseShieldValue(-60);
    const auto press = [this](Key key) {
        InputFeed::KeyDown(key);
        Frame();
        InputFeed::KeyUp(key);
        Frame();
    };
    press(Key::M);
    EXPECT_FLOAT_EQ(heroArmour->CurrentStaggerShield(), 80);
    EXPECT_FLOAT_EQ(armour->CurrentStaggerShield(), 40);
    press(Key::N);
    EXPECT_FLOAT_EQ(heroArmour->CurrentStaggerShield(), 0);
    EXPECT_FLOAT_EQ(armour->CurrentStaggerShield(), 40);
}

TEST_F(ArmourTest, BreakingAndComingUpAreHeard) {
    Mixer::OpenRecorder();
    const auto peakOfNextSeconds = [] {
        std::vector<float> samples(2 * 3 * Mixer::kSampleRate);
        Mixer::Record(samples);
        return std::ranges::max(samples);
    };
    // Silence is checked first, so that a sound already playing cannot pass for one of the
    // armour's clips.
    EXPECT_LT(peakOfNextSeconds(), 0.001f);
    // Taking all 100 breaks the armour and giving 100 back raises it, so the two passes cover one
    // clip each.
    for (const float change : {-100.0f, 100.0f}) {
        armour->IncreaseShieldValue(change);
        EXPECT_GT(peakOfNextSeconds(), 0.05f) << change;
    }
}

}  // namespace
}  // namespace tt
