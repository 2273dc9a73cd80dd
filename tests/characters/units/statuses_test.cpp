/*
 * Puts timed boosts and penalties on a fighter and checks the numbers they leave on its
 * components. Typed effects are added to the host and read after a frame or more has run, while
 * named ones go in through TakeStatus, and some of their totals are read back at once. Both kinds
 * can feed the same field, such as the speed boost, so ending one must leave the other's share in
 * place. The tests add effects, let time pass an expiry or force an end, and then compare the
 * field with its value before.
 */
#include "characters/fighters/character_base.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/dummy_test.h"
#include "characters/units/status/character_status_effect.h"

namespace tt {
namespace {

using Type = StatusEffectType;
using enum StatusEffectValueType;

// The references are bound from fighter while the fixture is built, so fighter must stay declared
// above unit and host: members are initialised in the order of their declaration.
class StatusTest : public DummyTest {
protected:
    float Bonus() const { return fighter->charBase->additionalDamage; }

    Fighter fighter = Hero();
    Fighter foe = Dummy(4);
    UnitBase& unit = *fighter->unitBase;
    CharacterStatusEffect& host = *fighter->Get<CharacterStatusEffect>();
};

TEST_F(StatusTest, OfSimilarEffectsTheStrongestActsAndTheDisplacedOneReturns) {
    // Effects of one type and name compete: 50 pushes out 20, which comes back when its 1 s is
    // over, while the weaker 10 is not seen acting although its 9 s would outlast both. The aura
    // has another name and adds its 25 beside them, so the sums are 50 + 25 = 75 and then 20 + 25
    // = 45.
    host.AddStatusEffect(Type::CharacterDamage, "rage", 3, 20, Flat);
    host.AddStatusEffect(Type::CharacterDamage, "rage", 9, 10, Flat);
    host.AddStatusEffect(Type::CharacterDamage, "rage", 1, 50, Flat);
    host.AddStatusEffect(Type::CharacterDamage, "aura", 0, 0.5f, Percentage);
    Frame();
    EXPECT_EQ(Bonus(), 75);
    Run(2);
    EXPECT_EQ(Bonus(), 45);

    host.AddStatusEffect(Type::CharacterDamage, "rage", 3, 20, Flat);
    Run(2);
    EXPECT_EQ(Bonus(), 45) << "an equal one restarts the timer";
    // The 3 s restarted at about 2 s are over by 5.2 s, which leaves the aura's 25.
    Run(1.2f);
    EXPECT_EQ(Bonus(), 25);
    // A duration of 0 sets no expiry, so it takes death to end the aura here.
    unit.Die();
    Frame();
    EXPECT_EQ(Bonus(), 0);
}

TEST_F(StatusTest, AnEffectTakesBackWhatItAppliedThoughItsValueHasChanged) {
    const std::pair<Type, const float*> cases[] = {
        {Type::CharacterDamage, &fighter->charBase->additionalDamage},
        {Type::CharacterAttackSpeed, &fighter->charBase->additionalAttackSpeed},
        {Type::CharacterStaggerRes, &fighter->takeHit->additionalStaggerRes},
        {Type::CharacterMoveSpeed, &fighter->move->speedBoostPercentage},
        {Type::UltEnergyRegen, &fighter->skill->additionMultiplier},
        {Type::SkillCooldown, &fighter->skill->additionalSkillACd},
        {Type::HealthBuff, &unit.maxHealth},
    };
    for (const auto& [type, number] : cases) {
        SCOPED_TRACE(EnumName(type));
        const float before = *number;
        const Shared<StatusEffect> effect = StatusEffectTypeToClass::Convert(type);
        // The effect is applied with 0.25 and stopped when its value says 0.75. Undoing it by the
        // current value would take off too much and leave the number below where it began.
        effect->SetStatusEffect("stack", 0, 0.25f, Percentage);
        host.AddStatusEffect(effect);
        Frame();
        // Without this check, an effect that did nothing would pass the last comparison too.
        EXPECT_GT(*number, before);
        effect->SetStatusValue(0.75f);
        host.StopSimilarStatusEffect(*effect);
        Frame();
        EXPECT_EQ(*number, before);
    }
}

TEST_F(StatusTest, ACooldownEffectAlsoShortensTheCooldownThatIsRunning) {
    CharacterSkill& skill = *fighter->skill;
    skill.cdSkillA = 8;
    host.AddStatusEffect(Type::SkillCooldown, "haste", 1, -0.5f, Percentage);
    Frame();
    EXPECT_EQ(skill.cdSkillA, 4);
    EXPECT_EQ(skill.UsedBasedCdSkillA(), 5);
    EXPECT_EQ(skill.UsedBasedCdSkillD(), 2);
    Run(1.1f);
    // One second counted off the halved 4 leaves 3, and the end of the effect doubles that to 6
    // instead of restoring the 8.
    EXPECT_EQ(skill.cdSkillA, 6);
    EXPECT_EQ(skill.UsedBasedCdSkillA(), 10);
}

TEST_F(StatusTest, OverlappingHealthBuffsEndAtTheUnbuffedMaximum) {
    unit.ReceiveInstantDamage(500);
    host.AddStatusEffect(Type::HealthBuff, "first", 1, 0.5f, Percentage);
    host.AddStatusEffect(Type::HealthBuff, "second", 2, 1, Percentage);
    // The buffs compound, 1000 * 1.5 * 2 = 3000, and each takes out its own factor when it ends,
    // after 1 s and 2 s. Health keeps its share of the maximum, here one half, both up and down.
    for (const float maximum : {3000.0f, 2000.0f, 1000.0f}) {
        Run(0.8f);
        EXPECT_EQ(unit.maxHealth, maximum);
        EXPECT_EQ(unit.currentHealth, maximum / 2);
    }
}

TEST_F(StatusTest, ARefusedFlatHealthBuffEndsWithoutATrace) {
    host.AddStatusEffect(Type::HealthBuff, "flat", 0.5f, 100, Flat);
    // The run outlasts the 0.5 s on purpose: an end that took back the 100 that was never applied
    // would show as 900.
    Run(1);
    EXPECT_EQ(unit.maxHealth, 1000);
    host.AddStatusEffect(Type::HealthBuff, "flat", 0.5f, 100, Flat);
    host.AddStatusEffect(Type::HealthBuff, "real", 5, 1, Percentage);
    Run(1);
    EXPECT_EQ(unit.maxHealth, 2000);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}

TEST_F(StatusTest, HitTakenEffectsChangeHitsInTheOrderAppliedUntilTheyEnd) {
    host.AddStatusEffect(Type::DamageHitTaken, "a", 1, 0.5f, Percentage);
    host.AddStatusEffect(Type::DamageHitTaken, "b", 1, 10, Flat);
    Frame();
    // 100 * 1.5 + 10 = 160. Taken the other way round it would be (100 + 10) * 1.5 = 165.
    EXPECT_EQ(Strike(foe, fighter, Blow(100)).amount, 160);
    Run(1.1f);
    EXPECT_EQ(Strike(foe, fighter, Blow(100)).amount, 100);
}

// The sign over the head: a sword while the damage is raised, a shield while blows are softened, and both signs in one
// while both are on. A penalty to the blows taken shows no shield.
TEST_F(StatusTest, TheSignOverTheHeadShowsWhichOfTheTwoBuffsAreOn) {
    const Fighter shown = Hero(-6, R"(
CharacterFxSelf: {buffAttack: $Sword, buffDefense: $Shield, buffDouble: $Both}
children: {Sword: {active: false}, Shield: {active: false}, Both: {active: false}})");
    CharacterStatusEffect& effects = *shown->Get<CharacterStatusEffect>();
    // Joins the names of all lit signs, so "Both" also proves that neither single sign was left on
    // beside it.
    const auto signs = [&] {
        std::string lit;
        for (const char* sign : {"Sword", "Shield", "Both"}) {
            if (shown->Owner()->FindChild(sign)->IsActiveSelf()) lit += sign;
        }
        return lit;
    };
    // The curse lasts 6 s and so stays on to the end of the test. The shield must appear for the
    // plates although 0.5 and -0.3 together still make blows worse.
    effects.AddStatusEffect(Type::DamageHitTaken, "curse", 6, 0.5f, Percentage);
    Run(0.2f);
    EXPECT_EQ(signs(), "");
    effects.AddStatusEffect(Type::DamageHitTaken, "plates", 1, -0.3f, Percentage);
    Run(0.5f);
    EXPECT_EQ(signs(), "Shield");
    Run(0.7f);
    EXPECT_EQ(signs(), "");
    effects.AddStatusEffect(Type::CharacterDamage, "rage", 2, 0.5f, Percentage);
    effects.AddStatusEffect(Type::DamageHitTaken, "plates", 1, -0.3f, Percentage);
    Run(0.5f);
    EXPECT_EQ(signs(), "Both");
    Run(0.7f);
    EXPECT_EQ(signs(), "Sword");
    Run(1);
    EXPECT_EQ(signs(), "");
}

TEST_F(StatusTest, IntervalEffectsActAtOnceAndThenEachSecond) {
    unit.ReceiveInstantDamage(500);
    host.AddStatusEffect(Type::Heal, "herb", 3.5f, 5, Flat);
    host.AddStatusEffect(Type::UltEnergy, "herb", 1.5f, 0.1f, Percentage);
    unit.TakeStatus({"HealthRegen", 100, 3.5f});
    Run(5);
    // In 3.5 s the herb heals at 0, 1, 2 and 3 s, the named status at 1, 2 and 3 s. The 500 damage
    // taken first leaves room for the 320, so the maximum does not cut the sum.
    EXPECT_EQ(unit.currentHealth, 500 + 4 * 5 + 3 * 100) << "the named status waits for its first second";
    EXPECT_FLOAT_EQ(fighter->skill->energySkillU, 20);
}

TEST_F(StatusTest, NamedBuffsShareTheirTotalsAndEndWithDeath) {
    host.AddStatusEffect(Type::CharacterMoveSpeed, "aura", 0, 0.25f, Flat);
    Frame();
    unit.SetIsSemiInvulnerable(true);
    unit.TakeStatus({"SpeedIncrease", 0.5f, 60});
    unit.TakeStatus({"StaggerIncrease", 30, 60});
    // No frame has run since TakeStatus: named buffs count at once, on top of the aura's 0.25.
    EXPECT_EQ(fighter->move->speedBoostPercentage, 0.75f);
    EXPECT_EQ(fighter->takeHit->additionalStaggerRes, 130);

    unit.TakeStatus({"ResetSpeedIncrease"});
    EXPECT_EQ(fighter->move->speedBoostPercentage, 0.25f);

    // Each buff that goes with death says so, so that its icon and its boost go too.
    unit.TakeStatus({"DamageIncrease", 20, 60});
    unit.TakeStatus({kStunStatus, 0, 60});
    std::vector<int> removed;
    unit.OnBuffRemove.Add(&unit, [&](int code) { removed.push_back(code); });
    unit.Die();
    // The speed buff was reset before the listener was added, and the stun reports no code, so two
    // codes are left, in the order the buffs were taken.
    EXPECT_THAT(removed, testing::ElementsAre(BuffCode::kStaggerIncrease, BuffCode::kDamageIncrease));
    EXPECT_TRUE(unit.statusEffect.empty());
    EXPECT_EQ(unit.isStatusDamageIncrease, 0);
    EXPECT_EQ(fighter->takeHit->additionalStaggerRes, 100);
}

TEST_F(StatusTest, OnlyALongerStunExtendsOneAndReductionSparesHealth) {
    unit.TakeStatus({"DamageReduce", 0, 5});
    // The 2 s replace the 1 s and the 0.5 s change nothing. Stuns that added up would last 3.5 s.
    for (const float seconds : {1.0f, 2.0f, 0.5f}) unit.TakeStatus({kStunStatus, 0, seconds});
    Run(1.9f);
    EXPECT_FALSE(fighter->CekStatusCanUse(SkillType::Move));
    Run(0.2f);
    EXPECT_TRUE(fighter->CekStatusCanUse(SkillType::Move));
    Strike(foe, fighter, Blow(100));
    // The reduction is still running at 2.1 s and lets 70 of the 100 through, although the status
    // was given the value 0.
    EXPECT_FLOAT_EQ(unit.currentHealth, 930);
}

}  // namespace
}  // namespace tt
