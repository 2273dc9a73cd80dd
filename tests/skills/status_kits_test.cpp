/*
 * Checks the timed effects that fighters' skills put on themselves or on a foe, by comparing a
 * value before the skill, while the effect holds and mostly after it has run out. Face comes first
 * in a test, since it fills the hero and foe that the rest reads. PlaySkill serves where the
 * result of a finished skill matters, and UseSkillD where the test has to watch the skill under
 * way or must leave the ultimate's energy alone. Effects are looked up by type with Applied, named
 * statuses by name with HasStatus.
 */
#include "characters/fighters/character_base.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/armour/stagger_shield.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/stats.h"
#include "characters/units/status/character_status_effect.h"
#include "characters/units/status/hit_taken_effects.h"
#include "characters/units/status/stat_effects.h"
#include "characters/units/unit_base.h"
#include "engine/render/sprite_renderer.h"
#include "match/pause_manager.h"
#include "support/arena_test.h"

#include <algorithm>

namespace tt {

namespace {

/// What the fighters' kits do to themselves and their foes beyond damage: timed effects and named statuses.
class StatusKitsTest : public ArenaTest {
protected:
    StatusKitsTest() { Spawn("PauseManager: {isMenuScene: true}"); }

    /// The hero faces right, with its foe `gap` ahead.
    void Face(const std::string& name, float gap) {
        // The name serves as both folder and prefab: "giant" loads fighters/giant/giant. With a
        // gap of 6 the foe stands at -6.
        hero = Place("fighters/" + name + "/" + name, kHeroX);
        foe = Place(kRex, kHeroX + gap, Faction::Enemy);
        // Tests read their starting values after this half second, not in the frame of spawning.
        Run(0.5f);
    }

    /// The applied effects of one kind on a fighter.
    template <typename Kind>
    static std::vector<const Kind*> Applied(Fighter fighter) {
        // The pointers are borrowed from the fighter's own list, so use them before running the
        // clock on, which may end an effect.
        std::vector<const Kind*> found;
        for (const auto& effect : fighter->Get<CharacterStatusEffect>()->StatusEffects()) {
            // The cast also accepts types derived from Kind. An effect that is listed but not
            // applied is left out, so an empty result means that none is in force.
            if (const auto* kind = dynamic_cast<const Kind*>(&*effect); kind && kind->IsApplied()) {
                found.push_back(kind);
            }
        }
        return found;
    }

    /// As a player's button does, without filling the ultimate.
    void UseSkillD(Fighter fighter) {
        // Returns two frames after the call, while the skill is still under way, so callers can
        // follow it with RunUntil.
        fighter->skill->cdSkillD = 0;
        Frame();
        fighter->actionQueue = QueuedAction::kSkillD;
        Frame();
    }

    static bool HasStatus(Fighter fighter, std::string_view name) {
        return std::ranges::any_of(fighter->unitBase->statusEffect,
                                   [&](const UnitStatusEffect& status) { return status.statusName == name; });
    }

    static constexpr float kHeroX = -12;
    Fighter hero, foe;
};

// The starting health and size must be read before the skill. From 1000 the maximum goes to 1250
// and has to come back to 1000; taking a quarter off 1250 instead would leave 937.5 and fail.
TEST_F(StatusKitsTest, TheGrownGiantHoldsAQuarterMoreHealthAndShowsItsMight) {
    Face("giant", 6);
    const float maxHealth = hero->unitBase->maxHealth;
    const Ref<Object> stance = hero->Owner()->FindDescendant("Stance");
    const float size = stance->LocalScale().x;
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillU));
    EXPECT_NEAR(hero->unitBase->maxHealth, maxHealth * 1.25f, 1);
    EXPECT_TRUE(HasStatus(hero, "DamageIncrease"));
    EXPECT_NEAR(stance->LocalScale().x, size * 1.55f, 0.01f) << "he stands over half as tall again";
    Run(10);
    EXPECT_NEAR(hero->unitBase->maxHealth, maxHealth, 1);
    EXPECT_FALSE(HasStatus(hero, "DamageIncrease"));
    EXPECT_NEAR(stance->LocalScale().x, size, 0.01f);
}

TEST_F(StatusKitsTest, RaisedPlatesTakeAThirdOffEveryBlow) {
    Face("stegosaur", 20);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillD));
    ASSERT_TRUE(hero->unitBase->isStatusDamageReduction);
    const Ref<SpriteRenderer> glow = hero->Owner()->FindDescendant("Raised Plates")->GetInChildren<SpriteRenderer>();
    EXPECT_GT(glow->color.a, 0.4f) << "his back glows while they are up";
    Hit hit;
    hit.amount = 100;
    const float before = HealthLost(hero);
    Strike(foe, hero, hit);
    // A blow of 100 costs 65, so the plates take off 35 percent. Subtracting the earlier loss
    // keeps the figure to this one blow.
    EXPECT_NEAR(HealthLost(hero) - before, 65, 1);
    Run(4);
    EXPECT_FALSE(hero->unitBase->isStatusDamageReduction);
    EXPECT_LT(glow->color.a, 0.05f);
}

TEST_F(StatusKitsTest, AKeenEdgeSpeedsTheSkillsAndARendedFoeReelsLonger) {
    Face("scytheclaw", 5);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillD));
    // This has to be an ASSERT, because front() on an empty vector in the next line would be
    // undefined.
    ASSERT_EQ(Applied<StatusEffect_HitTaken_Stagger>(foe).size(), 1u);
    EXPECT_FLOAT_EQ(Applied<StatusEffect_HitTaken_Stagger>(foe).front()->StatusValue(), 0.25f);

    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillU));
    EXPECT_EQ(Applied<StatusEffect_CharacterSkillASpeed>(hero).size(), 1u);
    EXPECT_EQ(Applied<StatusEffect_CharacterSkillDSpeed>(hero).size(), 1u);
    // Measures game time over one whole SkillA. ASSERT_TRUE returns no value and so cannot stand
    // in a lambda that returns a float, hence EXPECT_TRUE.
    const auto timeSkill = [&] {
        const float start = Time::Now();
        EXPECT_TRUE(PlaySkill(hero, WhichSkill::SkillA));
        return Time::Now() - start;
    };
    // The fast run must come first, while the effect from the ultimate still holds; the six
    // seconds after it let the effect lapse. If the fast run takes 1 s, the plain one must take
    // more than 1.15 s.
    const float quick = timeSkill();
    Run(6);
    EXPECT_TRUE(Applied<StatusEffect_CharacterSkillASpeed>(hero).empty());
    EXPECT_GT(timeSkill(), quick * 1.15f);
}

TEST_F(StatusKitsTest, TheStormCutsItsCallersCooldowns) {
    Face("storm_beast", 14);
    const float plain = hero->skill->UsedBasedCdSkillA();
    ASSERT_GT(plain, 0);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillU));
    // A cooldown of 10 s drops to 6 s under the storm.
    EXPECT_NEAR(hero->skill->UsedBasedCdSkillA(), plain * 0.6f, 0.01f);
    EXPECT_NEAR(hero->skill->UsedBasedCdSkillD(), hero->skill->baseCdSkillD * 0.6f, 0.01f);
    Run(6);
    EXPECT_NEAR(hero->skill->UsedBasedCdSkillA(), plain, 0.01f);
}

TEST_F(StatusKitsTest, EachEruptionThickensTheArmourForGood) {
    Face("triceratops", 20);
    const Ref<StaggerShield> armour = hero->Get<StaggerShield>();
    const float base = armour->BaseMaxStaggerShield();
    ASSERT_GT(base, 0);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillU));
    EXPECT_NEAR(armour->CurrentMaxStaggerShield(), base * 1.15f, 0.5f);
    Run(3);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillU));
    // The gains add up on the base and do not compound: 100 goes to 115 and then to 130, where
    // compounding would give 132.25. The three seconds in between also show that the first gain
    // does not lapse in that time.
    EXPECT_NEAR(armour->CurrentMaxStaggerShield(), base * 1.3f, 0.5f);
}

TEST_F(StatusKitsTest, TheClosedShellSparksAndOpeningItPatchesTheArmour) {
    Face("ankylosaur", 5);
    const Ref<StaggerShield> armour = hero->Get<StaggerShield>();
    // Wears off 60 percent of the maximum, which leaves room for the 33 percent that opening the
    // shell gives back. With a full shield of 100, 40 remain and 73 are expected at the end.
    armour->IncreaseShieldValue(-armour->CurrentMaxStaggerShield() * 0.6f, false);
    const float worn = armour->CurrentStaggerShield();
    UseSkillD(hero);
    ASSERT_TRUE(RunUntil([&] { return hero->takeHit->isOnDefensive; }, 1));
    const Ref<Object> dome = hero->Owner()->FindDescendant("Dome");
    EXPECT_TRUE(dome->IsActive());
    // Opening is the moment that counts from here: the gain is read 0.1 s after it, with the dome
    // still showing, and the dome must be gone by 0.3 s.
    ASSERT_TRUE(RunUntil([&] { return !hero->takeHit->isOnDefensive; }, 3));
    Run(0.1f);
    EXPECT_NEAR(armour->CurrentStaggerShield() - worn, armour->CurrentMaxStaggerShield() * 0.33f, 2);
    EXPECT_TRUE(dome->IsActive()) << "the shell bursts";
    Run(0.2f);
    EXPECT_FALSE(dome->IsActive()) << "and is gone";
}

TEST_F(StatusKitsTest, ARoarFillsAnEighthOfTheUltimate) {
    Face("rex", 30);
    // The bounds below are absolute, so the energy has to start from zero.
    hero->skill->energySkillU = 0;
    UseSkillD(hero);
    ASSERT_TRUE(hero->stats->isUsingSkill);
    ASSERT_TRUE(RunUntil([&] { return !hero->stats->isUsingSkill; }, 3));
    EXPECT_GE(hero->skill->energySkillU, 12.5f);
    EXPECT_LT(hero->skill->energySkillU, 14.5f) << "beyond the little that the fighter earns as time goes by";
}

TEST_F(StatusKitsTest, ALandingDazesFoesSoThatStunsHoldLonger) {
    Face("domehead", 5);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillD));
    ASSERT_EQ(Applied<StatusEffect_HitTaken_Stun>(foe).size(), 1u);
    // The foe has to be able to take skill damage again before the next blow, or the stun would
    // not register.
    ASSERT_TRUE(RunUntil([&] { return foe->CekStatusCanUse(SkillType::TakeSkillDamage); }, 4)) << "the foe is up";
    Hit stun;
    stun.amount = 1;
    stun.stunDuration = 1;
    Strike(hero, foe, stun);
    // The checks come 0.2, 1.2 and 1.7 s after the blow. The middle one is past the plain 1 s and
    // so proves the extension; the last is past 1.5 s and so proves that it ends.
    Run(0.2f);
    EXPECT_TRUE(foe->unitBase->isStatusStun) << Applied<StatusEffect_HitTaken_Stun>(foe).size();
    Run(1);
    EXPECT_TRUE(foe->unitBase->isStatusStun) << "a stun of 1 s holds a dazed foe for 1.5 s";
    Run(0.5f);
    EXPECT_FALSE(foe->unitBase->isStatusStun);
}

}  // namespace

}  // namespace tt
