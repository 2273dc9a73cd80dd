/*
 * Pits single fighters against a foe and judges their ground-holding skills by the health lost and
 * the positions reached. Each test places the pair through Face, then plays a skill, lands a blow
 * or merely waits, lets the match run and reads the result. The members hero and foe are
 * overwritten by every call of Face, so a test that places a second pair has to destroy the first
 * itself.
 */
#include "characters/fighters/character_base.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/unit_base.h"
#include "engine/render/particle_emitter.h"
#include "match/pause_manager.h"
#include "support/arena_test.h"

namespace tt {

namespace {

/// What the fighters who hold ground promise beyond plain damage.
class ZoningKitsTest : public ArenaTest {
protected:
    ZoningKitsTest() { Spawn("PauseManager: {isMenuScene: true}"); }

    /// The hero faces right, with its foe `gap` ahead.
    void Face(const std::string& name, float gap) {
        // The gap is counted from kHeroX: with 11 the foe stands at x = -1.
        hero = Place("fighters/" + name + "/" + name, kHeroX);
        foe = Place(kRex, kHeroX + gap, Faction::Enemy);
    }

    // The foe is passed as the striker, so whatever answers an attack has someone to answer.
    void StrikeHero(float amount) {
        Hit hit;
        hit.amount = amount;
        hit.staggerGive = 45;
        Strike(foe, hero, hit);
    }

    static constexpr float kHeroX = -12;
    Fighter hero, foe;
};

TEST_F(ZoningKitsTest, APlateSetsOffPlantedSpikesEarlyAndOnlyOnce) {
    Face("stegosaur", 11);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillD));
    // Planting alone must cost the foe nothing, so the loss read later comes from the plate and
    // the spikes it sets off.
    EXPECT_EQ(HealthLost(foe), 0);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillA));
    Run(3);
    const float withSpikes = HealthLost(foe);

    // A new foe at the same distance starts unhurt, so the second reading holds the second plate
    // alone.
    DestroyNow(foe->Owner());
    foe = Place(kRex, kHeroX + 11, Faction::Enemy);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillA));
    Run(3);
    // The gap must exceed one base damage: if a bare plate costs 20 and the base damage is 10, the
    // first reading has to be above 30.
    EXPECT_GT(withSpikes, HealthLost(foe) + hero->charBase->BaseDamage()) << "spent spikes burst again";
}

TEST_F(ZoningKitsTest, TheStegosaurPricksItsAttacker) {
    Face("stegosaur", 9);
    // Five quiet seconds show that standing near does no harm, and that only the blow brings the
    // pricks on.
    Run(5);
    EXPECT_EQ(HealthLost(foe), 0);
    StrikeHero(10);
    Run(0.5f);
    EXPECT_GT(HealthLost(foe), 0);
}

TEST_F(ZoningKitsTest, BrokenArmourHurlsTheAttackerBack) {
    Face("triceratops", 5);
    Run(1);
    // The blows stop as soon as the foe is hurt, so the test does not pin how many break the
    // armour, only that ten of 40 are enough.
    for (int blow = 0; blow < 10 && HealthLost(foe) == 0; ++blow) {
        StrikeHero(40);
        Run(0.1f);
    }
    Run(0.5f);
    EXPECT_GT(HealthLost(foe), 0);
    // The foe began at -7 and has to end beyond -6.
    EXPECT_GT(foe->Position().x, kHeroX + 6);
}

TEST_F(ZoningKitsTest, TreadAndMiasmaHurtOnlyNearbyFoes) {
    for (const char* name : {"sauropod", "dilophosaur"}) {
        SCOPED_TRACE(name);
        Face(name, 6);
        // This one stands 22 from the hero, against 6 for the near foe.
        const Fighter distant = Place(kRex, 10, Faction::Enemy);
        Run(7);
        EXPECT_GT(HealthLost(foe), 0);
        EXPECT_EQ(HealthLost(distant) + HealthLost(hero), 0);
        // The next fighter is placed on the same spot, so all three have to go first.
        for (const Fighter& fighter : {hero, foe, distant}) DestroyNow(fighter->Owner());
    }
}

TEST_F(ZoningKitsTest, TheMiasmaPuffsItsSmokeOnEveryBeatAndNotBetween) {
    Face("dilophosaur", 20);
    const Ref<ParticleEmitter> smoke = hero->Owner()->FindDescendant("Miasma")->Get<ParticleEmitter>();
    // It beats every five seconds, and a puff lasts under a second.
    for (const auto& [seconds, isShown] : {std::pair{4.5f, false}, {0.7f, true}, {1.3f, false}, {3.6f, true}}) {
        // The waits add up to 4.5, 5.2, 6.5 and 10.1 seconds: before the first beat, just after
        // it, between beats and just after the second.
        Run(seconds);
        EXPECT_EQ(smoke->ParticleCount() > 0, isShown) << Time::Now();
    }
}

TEST_F(ZoningKitsTest, TheAcidCloudFollowsItsVictim) {
    Face("dilophosaur", 10);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillU));
    foe->Owner()->SetPosition(foe->Position() + Vec3(14, 0, 0));
    Run(0.1f);
    // Read after the move, so only harm done at the new place counts.
    const float before = HealthLost(foe);
    Run(2);
    EXPECT_GT(HealthLost(foe), before);
}

TEST_F(ZoningKitsTest, TheWhirlpoolDragsInASecondFoe) {
    Face("spinosaur", 8);
    const Fighter second = Place(kRex, kHeroX + 16, Faction::Enemy);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillD));
    Run(1.2f);
    // It started at x = 4 and has to be drawn below 1, more than 3 units towards the hero.
    EXPECT_LT(second->Position().x, kHeroX + 13);
    EXPECT_GT(HealthLost(second), 0);
}

TEST_F(ZoningKitsTest, TheTideChargesTheUltimateAfterACombo) {
    Face("spinosaur", 6);
    const auto chargeWhileIdle = [this] {
        const float before = hero->skill->energySkillU;
        Run(2);
        return hero->skill->energySkillU - before;
    };
    const float atLowTide = chargeWhileIdle();
    PlayCombo(hero);
    // If the idle hero gained 10 in two seconds before the combo, it has to gain more than 12 in
    // the two after it.
    EXPECT_GT(chargeWhileIdle(), 1.2f * atLowTide);
}

}  // namespace

}  // namespace tt
