/*
 * Plays the three skills of a roster fighter and checks that they hurt foes, spare the ally, end
 * cleanly and work again, even after a stun or a death midway. A test builds its scene with
 * LineUp, starts a skill with Begin, runs the clock, and has ExpectAllOver look for leftover
 * state. LineUpAgain keeps the hero but replaces the others, so whatever a skill has left in the
 * hero shows in the next play. The last test places its own pair of fighters per costume and plays
 * the combo instead.
 */
#include "support/roster.h"
#include "characters/fighters/animation_event.h"
#include "characters/fighters/character_base.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "data/definitions/characters.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "match/pause_manager.h"
#include "support/arena_test.h"

#include <fmt/format.h>

namespace tt {

namespace {

constexpr std::array kSkills{WhichSkill::SkillA, WhichSkill::SkillD, WhichSkill::SkillU};

/// A hero with an ally at its back, and foes near and far in front of it. All line-ups of a test share one pool.
class RosterTest : public ArenaTest, public testing::WithParamInterface<std::string> {
protected:
    static constexpr float kAftermath = 5;  ///< Seconds for shots, pools and rains to run their course.

    // ExpectItStrikes and ExpectAllOver go through PauseManager::Instance(), so one has to exist
    // before they run.
    RosterTest() { Spawn("PauseManager: {isMenuScene: true}"); }

    // Replaces the hero too, so nothing carries over from an earlier play. Positions are
    // multiplied by facing: at 1 the ally stands at -19, the hero at -14 and the foes at -9 and
    // -3; at -1 the row is mirrored.
    void LineUp(Faction side, float facing) {
        if (hero) DestroyNow(hero->Owner());
        hero = Place(FirstCostumeOf(GetParam()), -14 * facing, side);
        LineUpAgain(facing);
    }

    /// The same hero, with whatever its last skill has left in it, among fresh fighters.
    void LineUpAgain(float facing) {
        for (const Fighter& fighter : {ally, foes[0], foes[1]}) {
            if (fighter) DestroyNow(fighter->Owner());
        }
        const Faction side = hero->unitBase->unitFaction;
        const Faction other = side == Faction::Player ? Faction::Enemy : Faction::Player;
        // The last skill may have carried the hero off its mark or turned it round, so both are
        // set anew. Its height is kept.
        hero->Owner()->SetPosition(Vec2(-14 * facing, hero->Position().y));
        hero->move->SpawnFaceDirection(facing);
        ally = Place(kRex, -19 * facing, side);
        foes = {Place(kRex, -9 * facing, other), Place(kRex, -3 * facing, other)};
    }

    // Makes all three skills ready whichever is asked for, so a second play is not held up by a
    // cooldown or an empty ultimate.
    void Begin(WhichSkill skill) {
        constexpr std::array kRequests{QueuedAction::kSkillA, QueuedAction::kSkillD, QueuedAction::kSkillU};
        hero->skill->cdSkillA = hero->skill->cdSkillD = 0;
        hero->skill->energySkillU = CharacterSkill::kFullEnergy;
        Frame();
        // The enum's value is the index, so kRequests must keep the enum's order. A value past the
        // end makes at() throw.
        hero->actionQueue = kRequests.at(static_cast<std::size_t>(skill));
        Frame();
        EXPECT_TRUE(hero->stats->isUsingSkill) << "it did not start";
    }

    // Deals exactly the health that is left, then gives the death half a second before the
    // revival.
    void KillAndRevive() {
        UnitBase& unit = *hero->unitBase;
        unit.ReceiveInstantDamage(unit.currentHealth);
        Run(0.5f);
        EXPECT_FALSE(unit.isAlive);
        unit.Revive();
        unit.isAlive = true;
    }

    float DamageToFoes() const {
        float sum = 0;
        // A foe that is gone counts as having lost the full HP of its prefab: at 1000 HP, one foe
        // gone and the other down by 200 make 1200.
        for (const Fighter& foe : foes) sum += foe ? HealthLost(foe) : Content::Load<UnitBase>(kRex)->unitData->HP;
        return sum;
    }

    // Needs a fresh ally, as any health it has lost counts as friendly fire. The pause and the
    // time scale are shared by the whole game, so a skill that failed to restore them would upset
    // later plays as well.
    void ExpectAllOver() {
        EXPECT_TRUE(hero->CekStatusCanUse(SkillType::Move)) << "stuck in " << StateOf(hero);
        EXPECT_FALSE(hero->stats->isUltimateGap) << "$Reset lacks $Ultimate End";
        EXPECT_FALSE(hero->unitBase->isFullInvulnerable || hero->unitBase->isSemiInvulnerable());
        EXPECT_TRUE(hero->unitCollider->IsEnabled() && hero->groundCollider->IsEnabled());
        EXPECT_EQ(hero->rb->Type(), BodyType::Dynamic);
        EXPECT_LT(std::abs(hero->rb->Velocity().x), 0.5f) << "something still moves it";
        EXPECT_GT(FeetY(hero), -0.5f);
        EXPECT_FALSE(hero->GetInChildren<AnimationEvent>()->anim->IsUnscaled());
        EXPECT_FALSE(PauseManager::Instance()->IsGamePaused());
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(HealthLost(ally), 0);
    }

    /// Plays the skill out, and returns what the foes have lost, in multiples of the hero's damage.
    float ExpectItStrikes(WhichSkill skill) {
        const float health = hero->unitBase->currentHealth;
        Begin(skill);
        // Begin has just returned, so this sees the opening of the skill: the ultimate must have
        // paused the game, the other two must not.
        EXPECT_EQ(PauseManager::Instance()->IsGamePaused(), skill == WhichSkill::SkillU);
        Run(kAftermath);
        // A longer skill gets up to five seconds more. The result can be dropped, because
        // ExpectAllOver asks the same question first.
        RunUntil([&] { return hero->CekStatusCanUse(SkillType::Move); }, kAftermath);
        ExpectAllOver();
        EXPECT_GE(hero->unitBase->currentHealth, health);
        EXPECT_GT(DamageToFoes(), 0);
        // With a base damage of 50, a loss of 300 between the two foes gives 6.
        return DamageToFoes() / hero->charBase->BaseDamage();
    }

    Fighter hero, ally;
    std::array<Fighter, 2> foes;
};

TEST_P(RosterTest, EverySkillHurtsFoesAloneWhateverTheSideAndFacing) {
    for (const WhichSkill skill : kSkills) {
        std::vector<float> dealt;
        for (const Faction side : {Faction::Player, Faction::Enemy}) {
            for (const float facing : {-1.0f, 1.0f}) {
                SCOPED_TRACE(fmt::format("{} as {}, facing {}", EnumName(skill), EnumName(side), facing));
                LineUp(side, facing);
                dealt.push_back(ExpectItStrikes(skill));

                // Stacks on the trace above, so a failure names side and facing as well as the
                // repeat.
                SCOPED_TRACE("the second time");
                LineUpAgain(facing);
                dealt.push_back(ExpectItStrikes(skill));
            }
        }
        Log::Debug("{} {} deals {:.1f} times its damage to two foes", GetParam(), EnumName(skill),
                   fmt::join(dealt, " "));
    }
}

TEST_P(RosterTest, ASkillThatIsBrokenOffLeavesNothingBehindAndWorksAgain) {
    struct Case {
        // Seconds to run between the start of the skill and the interruption.
        float moment;
        Faction side;
        float facing;
        bool isFatal;
    };
    for (const WhichSkill skill : kSkills) {
        for (const Case& each : {Case{0.05f, Faction::Enemy, 1, false},
                                 {0.4f, Faction::Player, -1, false},
                                 {0.9f, Faction::Enemy, -1, false},
                                 {0.7f, Faction::Player, 1, true}}) {
            SCOPED_TRACE(
                fmt::format("{}, {} after {} s", EnumName(skill), each.isFatal ? "killed" : "stunned", each.moment));
            LineUp(each.side, each.facing);
            Begin(skill);
            Run(each.moment);
            if (each.isFatal) {
                KillAndRevive();
            } else {
                hero->unitBase->TakeStatus({kStunStatus, 0, 0.5f});
            }
            // The stun lasts 0.5 s and this wait 5 s, so a hero that still cannot move is held by
            // something other than the stun.
            Run(kAftermath);
            ExpectAllOver();
        }
        // The fatal case comes last, so this full play is done by the hero that was killed and
        // revived. Reordering the cases would change what is tested here.
        LineUpAgain(1);
        ExpectItStrikes(skill);
    }
}

TEST_P(RosterTest, TheComboLandsInEveryCostume) {
    for (const LazyRef<Object>& costume :
         Content::Load<Characters>("fighters/" + GetParam() + "/character")->prefabCharacter) {
        const std::string name(costume.Path());
        SCOPED_TRACE(name);
        hero = Place(name, -6);
        const Fighter foe = Place(kRex, 0, Faction::Enemy);
        PlayCombo(hero);
        EXPECT_GT(HealthLost(foe), 2 * hero->charBase->BaseDamage());
        // Both have to go before the next costume is placed on the same spots.
        DestroyNow(hero->Owner());
        DestroyNow(foe->Owner());
    }
}

// The folder name becomes the end of the test's name, so GoogleTest needs it to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Roster, RosterTest, testing::ValuesIn(RosterFolders()),
                         [](const auto& each) { return each.param; });

}  // namespace

}  // namespace tt
