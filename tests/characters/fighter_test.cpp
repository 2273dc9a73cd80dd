/*
 * Checks the fighters' movement, jumps, combos, skills, hit reactions and buffs in the arena, then
 * the content audit, and at last whole duels between computer fighters. Most tests place fighters
 * without a brain, give them input through the stick, Jump or actionQueue, and read state after
 * frames have passed; some call a component directly to leave out the animation. Tests that loop
 * over several cases destroy their fighters at the end of a turn, so that leftovers do not disturb
 * the next one.
 */
#include "characters/fighters/animation_event.h"
#include "characters/fighters/character_base.h"
#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_direction_locker.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/armour/stagger_shield.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/give_status.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "core/effect_pooler.h"
#include "data/definitions/character_data.h"
#include "engine/audio/audio_source.h"
#include "engine/content/audit.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "support/arena_test.h"

namespace tt {
namespace {

using testing::Contains;
using testing::FloatNear;
using testing::HasSubstr;

constexpr const char* kRaptor = "fighters/raptor/raptor";
constexpr const char* kNipper = "enemies/nipper";
constexpr const char* kSoldier = "enemies/soldier_rifle";

// Adds a way to measure jumps and a ready-made knockdown blow to the arena's helpers.
class FighterTest : public ArenaTest {
protected:
    /// The highest that the feet get in that time.
    float PeakWithin(Fighter fighter, float seconds, float stick = 0) {
        // The height is sampled after each frame while the stick is held. As the peak starts at 0,
        // a fighter below the ground gives 0, not a negative height.
        float peak = 0;
        for (float time = 0; time < seconds; time += kFrame) {
            Walk(fighter, stick, kFrame);
            peak = std::max(peak, FeetY(fighter));
        }
        return peak;
    }

    // The force points left, so the one who strikes should stand to the right for the victim to
    // fly away from them.
    static Hit Knockdown(float amount) {
        Hit hit;
        hit.amount = amount;
        hit.isKnockdownHit = true;
        hit.force = {-40, 0};
        return hit;
    }
};

TEST_F(FighterTest, AHitEffectGrowsWithTheDamageBetweenItsLeastAndGreatestSize) {
    const Fighter rex = Place(kRex, 0);
    // A fighter's content has 45 damage make an effect of size 1.
    const HitEffectData effect{.hitEffectMinSize = 0.5f, .hitEffectMaxSize = 2};
    const Ref<Object> spark = Spawn("name: Spark");
    // The size is damage / 45, held between 0.5 and 2: 31.5 gives 0.7 and 67.5 gives 1.5, while 0
    // is raised to 0.5 and 200, which would give 4.4, is cut to 2.
    for (const auto& [damage, size] : {std::pair{0.0f, 0.5f}, {31.5f, 0.7f}, {67.5f, 1.5f}, {90, 2}, {200, 2}}) {
        rex->ScaleHitFx(effect, spark, damage);
        EXPECT_THAT(spark->LocalScale().x, FloatNear(size, 1e-5f)) << damage;
        EXPECT_EQ(spark->LocalScale(), Vec3(spark->LocalScale().x)) << damage;
    }
}

TEST_F(FighterTest, AnAttackDashPushesAsHardAsTheFighterMovesOnTheGroundAndLessInTheAir) {
    const Fighter rex = Place(kRex, 0);
    Body& body = *rex->rb;
    const float airShare = 1 / (body.Mass() + body.AngularDrag() + 1);
    ASSERT_GT(rex->move->moveForce, 0);
    // The last case starts 6 above the ground, where the push shrinks to 1 / (mass + angular drag
    // + 1) of its strength.
    for (const auto& [facing, height, share] : {std::tuple{1.0f, 0.0f, 1.0f}, {-1, 0, 1}, {1, 6, airShare}}) {
        rex->move->SpawnFaceDirection(facing);
        rex->Owner()->Translate({0, height, 0});
        // The frame lets the fighter notice whether it stands on the ground. Its speed is cleared
        // after that, so the dash alone is measured.
        Frame();
        body.SetVelocity({});
        rex->move->Dash(0.5f);
        EXPECT_NEAR(body.Velocity().x, 0.5f * rex->move->moveForce * facing * share, 0.01f) << facing << " " << height;
        Run(1);
    }
}

TEST_F(FighterTest, WalksThenSprintsAndStopsPromptlyInBothDirections) {
    const Fighter rex = Place(kRex, -10);
    for (const float direction : {1.0f, -1.0f}) {
        Walk(rex, direction, 0.25f);
        // Multiplying by the direction makes both runs positive, so one expectation serves for
        // left and right.
        EXPECT_NEAR(rex->rb->Velocity().x * direction, rex->move->moveSpeed + 1, 2);
        EXPECT_EQ(StateOf(rex), "walk");
        Walk(rex, direction, 1);
        EXPECT_NEAR(rex->rb->Velocity().x * direction, rex->move->sprintSpeed, 1.2f);
        EXPECT_EQ(rex->stats->PlayerFacingToFloat(), direction);

        const float releasedAt = rex->Position().x;
        Run(0.5f);
        EXPECT_LT(std::abs(rex->Position().x - releasedAt), 2);
        EXPECT_EQ(StateOf(rex), "idle");
    }
}

TEST_F(FighterTest, TheRampShowsItsPhaseAndTheSpeedThatItLeadsTo) {
    const Fighter rex = Place(kRex, -10);
    CharacterMovement& move = *rex->move;
    move.accelDurationStartSprinting = 0.8f;
    struct Phase {
        float stick, seconds;
        std::string_view status;
        float input, rate;
    };
    // The phases run on from one another. The second is read 0.6 seconds after the start, when the
    // ramp of 0.8 is still under way but already leads to the sprint speed; the third shows that
    // this speed is still named while slowing down.
    for (const Phase& phase : {Phase{-1, 0.2f, "Accelerating", -1, move.UsedMoveSpeed()},
                               {-1, 0.4f, "Accelerating", -1, move.UsedSprintSpeed()},
                               {0, 0.1f, "Decelerating", 0, move.UsedSprintSpeed()}}) {
        Walk(rex, phase.stick, phase.seconds);
        EXPECT_EQ(move.accelerationStatus, phase.status) << phase.stick << " for " << phase.seconds;
        EXPECT_EQ(move.inputDirection, phase.input);
        EXPECT_EQ(move.currentAccelerationRate, phase.rate);
    }
}

// A fighter turns round at a quarter tilt of the stick, and not below it.
TEST_F(FighterTest, AHalfTiltedStickNeverSquashesTheFighter) {
    const Fighter rex = Place(kRex, 0);
    // Each row starts from the facing that the row before it left. So -0.1 keeps the fighter
    // facing right and 0.24 keeps it facing left, while 0.25 is just enough to turn it. The size
    // stays 1 in each case, even at half tilt.
    for (const auto& [stick, scale] :
         {std::pair{0.5f, 1.0f}, {-0.1f, 1.0f}, {-0.6f, -1.0f}, {0.24f, -1.0f}, {0.25f, 1.0f}}) {
        Walk(rex, stick, 0.1f);
        EXPECT_EQ(Vec2(rex->Owner()->LocalScale()), Vec2(scale, 1)) << stick;
    }
}

TEST_F(FighterTest, APressShowsOnTheNextFrame) {
    const Fighter rex = Place(kRex, 0);
    rex->actionQueue = QueuedAction::kNormalAttack;
    Frame();
    EXPECT_EQ(StateOf(rex), "combo-1");
    // The blow has to end first, or the jump would be refused or come late for that reason.
    Run(1);
    rex->Jump(0);
    Frame();
    EXPECT_EQ(StateOf(rex), "jump");
}

TEST_F(FighterTest, ARunningJumpClearsAFoe) {
    const Fighter rex = Place(kRex, -12);
    const Fighter foe = Place(kRex, 1, Faction::Enemy);
    while (rex->Position().x < -5) Walk(rex, 1, kFrame);
    // The press comes about 6 before the foe. The checks after it make sure that the fighter
    // passed over the foe and did not shove it along.
    rex->Jump(1);
    EXPECT_NEAR(PeakWithin(rex, 1.5f, 1), 7, 1);
    EXPECT_GT(rex->Position().x, foe->Position().x + 3);
    EXPECT_NEAR(foe->Position().x, 1, 0.5f);
    EXPECT_TRUE(rex->stats->onGround);
}

TEST_F(FighterTest, OnlyTheRaptorJumpsOffWalls) {
    for (const auto& [path, climbs] : {std::pair{kRex, false}, {kRaptor, true}}) {
        const Fighter fighter = Place(path, kWallX - 3);
        Walk(fighter, 1, 0.5f);
        float peak = 0;
        // Each fighter gets the same four presses with the stick held towards the wall. A height
        // of 20 is out of reach for a single jump, so only one that jumps again off the wall gets
        // there.
        for (int press = 0; press < 4; ++press) {
            fighter->Jump(1);
            peak = std::max(peak, PeakWithin(fighter, 0.55f, 1));
        }
        EXPECT_EQ(peak > 20, climbs) << path << " reached " << peak;
        DestroyNow(fighter->Owner());
    }
}

TEST_F(FighterTest, OnlyTheScytheClawLeapsAgainInTheAir) {
    for (const auto& [path, twice] : {std::pair{kRex, false}, {"fighters/scytheclaw/scytheclaw", true}}) {
        const Fighter fighter = Place(path, 10);
        fighter->Jump(0);
        float peak = PeakWithin(fighter, 0.45f);
        // The second press comes 0.45 seconds after the first, while the fighter is in the air. A
        // peak above 10 then tells a real second leap from one jump.
        fighter->Jump(0);
        Frame();
        EXPECT_EQ(StateOf(fighter) == "air-jump", twice) << path;
        peak = std::max(peak, PeakWithin(fighter, 1.2f));
        EXPECT_EQ(peak > 10, twice) << path << " reached " << peak;
        // The peak so far is the limit for this press, for the fighter with two leaps as well as
        // for the other.
        fighter->Jump(0);
        EXPECT_LT(PeakWithin(fighter, 1.2f), peak + 0.1f) << path << ": never a third";
        Run(2);
        DestroyNow(fighter->Owner());
    }
}

// A stun cuts the jump's clip short, so its end never comes: the jump ends by itself a second after the press, and with
// it the ban on biting.
TEST_F(FighterTest, AJumpWhoseClipIsCutShortEndsASecondAfterThePress) {
    const Fighter rex = Place(kRex, 0);
    rex->Jump(0);
    Frame();
    rex->unitBase->TakeStatus({kStunStatus, 0, 0.2f});
    // The two readings lie on either side of one second after the press. The stun of 0.2 seconds
    // is long over at the first, so it is not what keeps the jump going.
    Run(0.8f);
    EXPECT_TRUE(rex->stats->isJumping);
    Run(0.3f);
    EXPECT_FALSE(rex->stats->isJumping);
    EXPECT_TRUE(rex->CekStatusCanUse(SkillType::NormalAttack));
}

TEST_F(FighterTest, JumpsUpThroughAPlatformAndDropsBackDown) {
    const Fighter rex = Place(kRex, kPlatform.x);
    rex->Jump(0);
    Run(1.5f);
    ASSERT_NEAR(FeetY(rex), kPlatform.y, 0.1f);
    rex->move->ForceDown();
    Run(1.2f);
    EXPECT_NEAR(FeetY(rex), 0, 0.1f);
    // Dropping must leave the collider solid again, or the fighter would not be held up by the
    // next ground.
    EXPECT_FALSE(rex->groundCollider->IsTrigger());
}

TEST_F(FighterTest, AFullComboClosesInLandsEveryStepAndKnocksDownFacingEitherWay) {
    for (const char* path : {kRex, kRaptor}) {
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("{} facing {}", path, side));
            // The two start 7 apart, so the first blow lands only if the combo itself closes the
            // gap.
            const Fighter hero = Place(path, -3.5f * side);
            const Fighter foe = Place(kRex, 3.5f * side, Faction::Enemy);
            std::vector<float> factors;
            // The listener holds references to locals of this turn, so the foe has to be destroyed
            // before the turn ends. From the second hit on it also checks that the foe is still
            // reeling from the one before.
            foe->unitBase->OnTakeAnyHit.Add(&*foe, [&](Hit& hit, Ref<Object>) {
                factors.push_back(hit.amount / hero->charBase->CurrentDamage());
                EXPECT_TRUE(factors.size() == 1 || foe->unitBase->isHitted) << "a gap in the combo";
            });

            PlayCombo(hero);
            // Pointwise wants the same number of hits as there are combo steps, in the same order,
            // so a missed or doubled blow fails as well as a wrong amount.
            EXPECT_THAT(factors, testing::Pointwise(FloatNear(1e-4f), hero->Data().damageComboPercent));
            EXPECT_TRUE(foe->unitBase->isKnockdown);
            EXPECT_EQ(hero->rb->GravityScale(), hero->defaultGravityScale);
            DestroyNow(hero->Owner());
            DestroyNow(foe->Owner());
        }
    }
}

TEST_F(FighterTest, APullCutShortIsFlaggedUntilItHasEnded) {
    std::vector<float> travelled;
    for (const bool isHit : {false, true}) {
        SCOPED_TRACE(isHit ? "hit" : "not hit");
        const Fighter rex = Place(kRex, -3.5f);
        const Fighter foe = Place(kRex, 3.5f, Faction::Enemy);
        // Set by hand, so that the pull can start without playing a blow.
        rex->stats->isAttacking = true;
        rex->combat->Lerp();
        ASSERT_EQ(rex->combat->lockedTarget(), foe->Owner());
        Run(0.04f);
        // The strike lands 0.04 seconds into the pull, early enough to leave most of the way
        // untravelled.
        if (isHit) Strike(foe, rex, Hit{.staggerGive = 60});

        bool wasFlagged = false;
        // The flag goes up and down again within this time, so it is looked at after each frame; a
        // single look at the end would miss it.
        for (float time = 0; time < 0.3f; time += kFrame) {
            Frame();
            wasFlagged |= rex->combat->flagCancel;
        }
        EXPECT_EQ(wasFlagged, isHit);
        EXPECT_FALSE(rex->combat->flagCancel);
        travelled.push_back(rex->Position().x + 3.5f);
        DestroyNow(rex->Owner());
        DestroyNow(foe->Owner());
    }
    // The first entry is the undisturbed pull and the second the one cut short, which must end at
    // least 1 sooner.
    EXPECT_LT(travelled[1], travelled[0] - 1);
}

// A blow closes in on the nearest foe that is ahead of the fighter or right above it, never on one behind it.
TEST_F(FighterTest, ABlowClosesInOnAFoeAheadOrRightAboveButNotOnOneBehind) {
    for (const auto& [offset, isChosen] : {std::pair{Vec2(3, 0), true}, {Vec2(0, 2), true}, {Vec2(-3, 0), false}}) {
        const Fighter rex = Place(kRex, 0);
        const Fighter foe = Place(kRex, 10, Faction::Enemy);
        rex->move->SpawnFaceDirection(1);
        // The foe is put in place relative to where the fighter really stands, so the offset is
        // exact however it landed.
        foe->Owner()->SetPosition(Vec2(rex->Position()) + offset);
        rex->stats->isAttacking = true;
        rex->combat->Lerp();
        EXPECT_EQ(rex->combat->lockedTarget() == foe->Owner(), isChosen) << offset.x << ", " << offset.y;
        DestroyNow(rex->Owner());
        DestroyNow(foe->Owner());
    }
}

TEST_F(FighterTest, MashingAttackDoesNotBreakOutOfAFlinch) {
    const Fighter rex = Place(kRex, 0);
    const Fighter foe = Place(kRex, 10, Faction::Enemy);
    Hit hit;
    hit.staggerGive = 60;
    Strike(foe, rex, hit);
    // A request is queued anew before each frame, as a player hammering the button would do.
    for (int frame = 0; frame < 20; ++frame) {
        rex->actionQueue = QueuedAction::kNormalAttack;
        Frame();
        ASSERT_EQ(StateOf(rex), "hurt") << frame;
    }
}

// The cry comes from the fighter's own source; with its armour up it is a clang instead, but a blow is never silent.
TEST_F(FighterTest, AnUnblockedBlowIsHeardFromTheFighterWithOrWithoutArmour) {
    for (const char* path : {kRex, "fighters/triceratops/triceratops"}) {
        const Fighter fighter = Place(path, 0);
        const Fighter foe = Place(kRex, 4, Faction::Enemy);
        const Ref<AudioSource> voice = fighter->Get<AudioSource>();
        // The voice must be silent before the blow, or the check after it would prove nothing.
        Run(1);
        ASSERT_FALSE(voice->IsPlaying()) << path;
        Strike(foe, fighter, Hit{.amount = 1});
        EXPECT_TRUE(voice->IsPlaying()) << path;
        DestroyNow(fighter->Owner());
        DestroyNow(foe->Owner());
    }
}

TEST_F(FighterTest, ArmourBurstsIntoShardsAsItBreaksAndAgainAsItComesBack) {
    const Fighter torrok = Place("fighters/triceratops/triceratops", 0);
    StaggerShield& armour = *torrok->Get<StaggerShield>();
    // Counts the live particles of one burst, so a burst that has faded counts as 0.
    const auto shards = [&](const char* burst) {
        return torrok->Owner()->FindDescendant(burst)->Get<ParticleEmitter>()->ParticleCount();
    };
    ASSERT_TRUE(armour.IsShieldActive());
    armour.IncreaseShieldValue(-1000);
    Run(0.1f);
    EXPECT_GT(shards("Armour Break"), 0);
    EXPECT_EQ(shards("Armour Gain"), 0);
    // The shards of the break need this time to fade, or they would still be counted when the
    // armour comes back.
    Run(1);
    armour.IncreaseShieldValue(1000);
    Run(0.1f);
    EXPECT_EQ(shards("Armour Break"), 0);
    EXPECT_GT(shards("Armour Gain"), 0);
}

TEST_F(FighterTest, AJumpRaisesDustAndAKnockdownACloudOfIt) {
    const Fighter rex = Place(kRex, 0);
    const Fighter foe = Place(kRex, 6, Faction::Enemy);
    // Effects are children of the pooler and may remain there inactive, so finding the name is not
    // enough.
    const auto isShown = [](std::string_view effect) {
        const std::vector<Ref<Object>> pooled = EffectPooler::Instance()->Owner()->Children();
        return std::ranges::any_of(pooled,
                                   [&](const Ref<Object>& each) { return each->Name() == effect && each->IsActive(); });
    };
    ASSERT_FALSE(isShown("dust"));
    rex->Jump(0);
    EXPECT_TRUE(RunUntil([&] { return isShown("dust"); }, 1.5f));
    Run(2);
    ASSERT_FALSE(isShown("crash_dust"));
    Strike(foe, rex, Knockdown(10));
    EXPECT_TRUE(RunUntil([&] { return isShown("crash_dust"); }, 3));
}

TEST_F(FighterTest, ABlockHoldsAgainstAWholeCombo) {
    const Fighter rex = Place(kRex, -3);
    const Fighter foe = Place(kRex, 3, Faction::Enemy);
    rex->Deffend(true);
    PlayCombo(foe);
    EXPECT_EQ(StateOf(rex), "block");
    // The guarded combo may cost 3.6 * 0.2 = 0.72 of the foe's damage in all.
    EXPECT_NEAR(HealthLost(rex), foe->charBase->CurrentDamage() * 3.6f * 0.2f, 0.01f);
}

TEST_F(FighterTest, IsKnockedDownGetsUpDiesAndIsRevived) {
    const Fighter rex = Place(kRex, 0);
    const Fighter foe = Place(kRex, 10, Faction::Enemy);
    std::vector<std::string> states;
    // Notes each new state while it waits, skipping repeats, and ends the wait once the fighter
    // can move again.
    const auto watchUntilFree = [&] {
        if (states.empty() || states.back() != StateOf(rex)) states.push_back(StateOf(rex));
        return rex->CekStatusCanUse(SkillType::Move);
    };

    Strike(foe, rex, Knockdown(10));
    ASSERT_TRUE(RunUntil(watchUntilFree, 2.5f));
    EXPECT_THAT(states, testing::IsSupersetOf({"roll", "lie", "wake-up"}));
    EXPECT_LT(rex->Position().x, -1.5f);
    // Being free to move comes before being open to attack: the fighter is still protected as it
    // gets up.
    EXPECT_FALSE(rex->CekStatusCanUse(SkillType::Targetable));
    Run(0.6f);

    // Revived before the knockdown that came with the killing blow has run its course.
    Strike(foe, rex, Knockdown(1e6f));
    Run(0.3f);
    ASSERT_EQ(StateOf(rex), "dead");
    // The fighter is raised with Revive and isAlive together, while the old knockdown is still
    // running.
    rex->unitBase->Revive();
    rex->unitBase->isAlive = true;
    // This is long enough for the old knockdown to run out, so anything it still did to the
    // revived fighter would show in the checks below.
    Run(2.5f);
    EXPECT_EQ(StateOf(rex), "idle");
    EXPECT_EQ(HealthLost(rex), 0);
    EXPECT_TRUE(rex->IsMainColliderEnabled());

    Run(3);
    // Without this the "lie" noted in the first fall would satisfy the last check.
    states.clear();
    Strike(foe, rex, Knockdown(10));
    ASSERT_TRUE(RunUntil(watchUntilFree, 2.5f));
    EXPECT_THAT(states, Contains("lie"));
}

TEST_F(FighterTest, EverySkillStrikesAFoeInItsRangeAndLeavesTheFighterAsItWas) {
    struct Case {
        const char* path;
        WhichSkill skill;
        // Measured from the hero at -5, so a negative gap puts the foe on its left: -7 places it
        // at -12.
        float gap;
        float blows;  ///< In multiples of the fighter's damage, without what a knockdown costs.
    };
    using enum WhichSkill;
    // Some skills appear at two distances with the same number of blows, so that neither a near
    // nor a far foe gets off lightly.
    for (const Case& each : {Case{kRex, SkillA, 11, 2.4f},
                             {kRex, SkillA, 4.2f, 2.4f},
                             {kRex, SkillD, -7, 1.2f},
                             {kRex, SkillU, 8, 7},
                             {kRaptor, SkillA, 12, 3.4f},
                             {kRaptor, SkillA, 4, 3.4f},
                             {kRaptor, SkillD, 5, 1.8f},
                             {kRaptor, SkillU, -8, 2.5f}}) {
        SCOPED_TRACE(fmt::format("{} {} from {}", each.path, EnumName(each.skill), each.gap));
        const Fighter hero = Place(each.path, -5);
        const Fighter foe = Place(kRex, -5 + each.gap, Faction::Enemy);
        // A knockdown costs health of its own; with that at 0, dividing the loss by the hero's
        // damage gives the blows alone.
        foe->takeHit->knockdownDamage = 0;
        ASSERT_TRUE(PlaySkill(hero, each.skill));
        EXPECT_NEAR(HealthLost(foe) / hero->charBase->CurrentDamage(), each.blows, 0.01f);
        EXPECT_TRUE(hero->CekStatusCanUse(SkillType::Targetable));
        EXPECT_FALSE(hero->unitBase->isSemiInvulnerable());
        EXPECT_TRUE(hero->unitCollider->IsEnabled());
        DestroyNow(hero->Owner());
        DestroyNow(foe->Owner());
    }
}

TEST_F(FighterTest, ASkillBracesTheFighterAgainstKnockback) {
    const Fighter rex = Place(kRex, 0);
    // The cooldown must be over before the request is made, as a skill still cooling down has its
    // request dropped.
    rex->skill->cdSkillA = 0;
    Frame();
    rex->actionQueue = QueuedAction::kSkillA;
    Frame();
    ASSERT_TRUE(rex->stats->isUsingSkill);
    // Equality alone would also hold if the content set this resistance to 1, which braces
    // nothing, so the value must be below 1 too.
    EXPECT_LT(rex->takeHit->forceResistanceMultiplier(), 1);
    EXPECT_EQ(rex->takeHit->forceResistanceMultiplier(), rex->takeHit->skillForceResistance);
}

TEST_F(FighterTest, AnAirComboWithStepsOfItsOwnUsesThemAndEndsWithThemWhileAGroundComboKeepsTheTable) {
    const Fighter rex = Place(kRex, -2.2f);
    const Fighter foe = Place(kRex, 2.2f, Faction::Enemy);
    foe->takeHit->knockdownDamage = 0;
    CharacterCombat& combat = *rex->combat;
    // The list has a single step with a share of its own, which makes it easy to tell from the
    // fighter's table.
    combat.customeAirAttack = {{.damageComboPercent = 2.5f, .isKnockdownHit = true}};
    // The ground case comes first because its blow must leave the foe standing; the air case then
    // knocks it down.
    for (const bool isGroundCombat : {true, false}) {
        combat.isGroundCombat = isGroundCombat;
        combat.isOpenCombo = false;
        rex->stats->atkCounter = 0;
        const float before = HealthLost(foe);
        // The hit is sent as the clip would send it, so no animation has to play. With atkCounter
        // at 0 it is the first step that strikes.
        rex->GetInChildren<AnimationEvent>()->Action("Hit");
        const float share = isGroundCombat ? rex->Data().damageComboPercent.at(0) : 2.5f;
        EXPECT_NEAR(HealthLost(foe) - before, share * rex->charBase->CurrentDamage(), 0.01f) << isGroundCombat;
        EXPECT_EQ(foe->unitBase->isKnockdown, !isGroundCombat);
        // The air list has no second step, so asking for one must be refused, while the ground
        // table still has more to give.
        combat.OpenCombo(true);
        EXPECT_EQ(combat.isOpenCombo, isGroundCombat);
    }
}

TEST_F(FighterTest, AFighterBuriedInTheGroundIsLiftedOutAfterTwoSeconds) {
    const Fighter rex = Place(kRex, 0);
    // A kinematic body is moved neither by gravity nor by contacts, so the fighter stays buried
    // until its own rescue lifts it.
    rex->rb->SetType(BodyType::Kinematic);
    rex->Owner()->Translate({0, -2, 0});
    Run(1.9f);
    EXPECT_LT(FeetY(rex), -1);
    Run(0.2f);
    EXPECT_GT(FeetY(rex), 0);
}

TEST_F(FighterTest, TheRoarRepelsBothWaysAndOnlyAlliesShareTheAura) {
    const Fighter rex = Place(kRex, 0);
    const std::array foes{Place(kNipper, -4, Faction::Enemy), Place(kNipper, 4, Faction::Enemy)};
    const Fighter ally = Place(kNipper, 7);
    ASSERT_TRUE(PlaySkill(rex, WhichSkill::SkillD));
    for (const Fighter& foe : foes) {
        // The foes started 4 away on either side and must both end beyond 7.
        EXPECT_GT(std::abs(foe->Position().x), 7);
        EXPECT_EQ(foe->charBase->additionalDamage, 0);
    }
    EXPECT_EQ(HealthLost(ally), 0);
    // This one arrives only after the roar, so the aura must still be there and take in newcomers.
    EXPECT_GT(Place(kNipper, -2)->charBase->additionalDamage, 0);
}

TEST_F(FighterTest, ASkillRequestIsDroppedOnCooldownButAnAttackWaits) {
    const Fighter rex = Place(kRex, 0);
    // A freshly placed fighter has this skill on cooldown, which is why one frame is enough to
    // empty the queue.
    rex->actionQueue = QueuedAction::kSkillA;
    Frame();
    EXPECT_EQ(rex->actionQueue, "");
    EXPECT_FALSE(rex->stats->isUsingSkill);

    // With 0.3 seconds of recovery, the attack must still be waiting after 0.2 and begin by 0.4
    // without a second request.
    rex->takeHit->timeToRecovery = 0.3f;
    Frame();
    rex->actionQueue = QueuedAction::kNormalAttack;
    Run(0.2f);
    EXPECT_FALSE(rex->stats->isAttacking);
    Run(0.2f);
    EXPECT_TRUE(rex->stats->isAttacking);
}

TEST_F(FighterTest, NamedBuffsTakeBackOnlyTheirOwnShare) {
    const Fighter rex = Place(kRex, 0);
    // Both values start above 0, so a buff that ended by resetting them would be caught. The speed
    // goes from 0.25 to 0.75 and back, the stagger resistance from 30 to 50 and back.
    rex->move->speedBoostPercentage = 0.25f;
    rex->takeHit->additionalStaggerRes = 30;
    rex->unitBase->TakeStatus({"SpeedIncrease", 0.5f, 1});
    rex->unitBase->TakeStatus({"StaggerIncrease", 20, 1});
    Run(0.5f);
    EXPECT_FLOAT_EQ(rex->move->speedBoostPercentage, 0.75f);
    EXPECT_FLOAT_EQ(rex->takeHit->additionalStaggerRes, 50);
    Run(1);
    EXPECT_FLOAT_EQ(rex->move->speedBoostPercentage, 0.25f);
    EXPECT_FLOAT_EQ(rex->takeHit->additionalStaggerRes, 30);
}

TEST_F(FighterTest, ZeroSpeedsAndDurationsGiveNoNaN) {
    const Fighter rex = Place(kRex, 0);
    CharacterMovement& move = *rex->move;
    // A ramp divides by its duration, so 0 is the risky value here. The comparisons below also
    // catch a NaN, as one is neither greater than nor equal to anything.
    move.accelerationDuration = move.decelerationDuration = 0;
    Walk(rex, 1, 0.3f);
    EXPECT_GT(rex->Position().x, 1);
    move.moveSpeed = 0;
    Run(0.5f);
    EXPECT_EQ(move.targetSpeed, 0);
    EXPECT_EQ(move.speedPercentage, 0);
}

TEST_F(FighterTest, LockOnPrefersAFoeInFrontAndTurnsAgainstTheStick) {
    const Fighter rex = Place(kRex, 0);
    // The foe behind is slightly nearer, 8 against 8.2, so the lock can only choose the other for
    // being in front.
    const Fighter behind = Place(kRex, -8, Faction::Enemy);
    const Fighter ahead = Place(kRex, 8.2f, Faction::Enemy);
    rex->charDirectionLocker->ToggleLock(true);
    Frame();
    Walk(rex, -1, 0.1f);
    EXPECT_TRUE(rex->stats->isFacingRight);

    DestroyNow(ahead->Owner());
    // The lock must find the remaining foe by itself within this time. Once that one is gone too,
    // the stick decides the facing again.
    Run(0.7f);
    EXPECT_FALSE(rex->stats->isFacingRight);
    DestroyNow(behind->Owner());
    Walk(rex, 1, 0.1f);
    EXPECT_TRUE(rex->stats->isFacingRight);
}

TEST_F(FighterTest, ALongFrameWindowStrikesEachFoeOnceByItsShareOfTheDamageAndClosesByItself) {
    // The slam's template gives the share of the fighter's damage that each of its hits deals.
    for (const float share : {1.f, 2.5f}) {
        AddContent("slammer",
                   fmt::format("{{extends: {}, CharacterCombat: {{hitSlam: {{amount: {}}}}}}}", kRex, share));
        // The same content name gets a new share in each turn, so the game is started afresh and
        // both fighters are placed after it.
        Relaunch();
        const Fighter rex = Place("slammer", -2.2f);
        const Fighter foe = Place(kRex, 2.2f, Faction::Enemy);
        rex->combat->HitLongFrameInitialize(true);
        // The foe stands within the open window the whole time, so a second strike would show as
        // twice the expected loss.
        Run(0.6f);
        EXPECT_NEAR(HealthLost(foe), rex->charBase->CurrentDamage() * share, 0.01f) << share;
        EXPECT_FALSE(rex->combat->isHitLongFrame);
    }
}

TEST_F(FighterTest, AShotPassesAlliesAndHitsTheFoeAlsoWithoutATargetToLobAt) {
    AddContent("lobber", fmt::format("{{extends: {}, CharacterCombat: {{isBulletNeedTargetVector: true}}}}", kSoldier));
    const Fighter rex = Place(kRex, 0);
    const Fighter ally = Place(kNipper, 6, Faction::Enemy);
    float expected = 0;
    for (const char* path : {kSoldier, "lobber"}) {
        // The ally at 6 stands between the shooter at 11 and the hero at 0. Without a brain the
        // shooter has no target, which is the case that the lobber has to cope with.
        const Fighter soldier = Place(path, 11, Faction::Enemy);
        PlayCombo(soldier);
        Run(1);
        // The hero is kept for both shooters, so its losses add up and the second check expects
        // both shots.
        expected += soldier->Data().Damage;
        EXPECT_FLOAT_EQ(HealthLost(rex), expected) << path;
        DestroyNow(soldier->Owner());
    }
    EXPECT_EQ(HealthLost(ally), 0);
}

TEST_F(FighterTest, MobsFindTheHeroAndHurtItAndFallToOneCombo) {
    for (const char* path : {kNipper, kSoldier}) {
        const Fighter rex = Place(kRex, 0);
        const Fighter mob = PlaceComputer(path, 20, Faction::Enemy, Difficulty::Easy);
        EXPECT_TRUE(RunUntil([&] { return HealthLost(rex) > 0; }, 8)) << path;
        while (mob->Position().x - rex->Position().x > 5) Walk(rex, 1, kFrame);
        PlayCombo(rex);
        // The reference turns empty once the mob has been removed, so this waits for the body to
        // go as well, not just for the death.
        EXPECT_TRUE(RunUntil([&] { return !mob; }, 4)) << path;
        DestroyNow(rex->Owner());
    }
}

TEST_F(FighterTest, ContentCheckCatchesWhatWouldLeaveAFighterStuck) {
    // The mistakes are deliberate, and each expected message below answers to one of them:
    // \"Hitt\", for instance, to the action in combo-2, and KnockdownFinish to a wake-up clip
    // without events. Putting one right makes the test fail.
    AddContent("broken/fighter", R"(
extends: fighters/rex/rex
UnitBase: {unitData: {extends: fighters/rex/data, dashDuration: [.1], energySkillU: 0}}
CharacterCombat: {comboAmount: 0, isBulletLaunchInAngle: true, bulletSpawnPoint: ., chainLerpSizeDetection: [[4, 2]]}
$Visual:
  Animator:
    clips:
      base: fighters/rex/clips
      wake-up: {length: 1}
      skill-d: {length: 1}
      combo-2: {events: {.1: Action Hitt, .4: [Action RESET ACTION, PlaySFX Wosh, CodedShake Quake]}}
      skill-a: {events: {.4: [Action RESET ACTION, Action RESET BASE, ExecuteAction Bitee]}}
  AnimationActionEvent: {resetActionSeriesName: Rest}
)");
    const std::vector<std::string> mistakes = AuditContent("broken").mistakes;
    for (const char* expected :
         {"KnockdownFinish", "\"Hitt\"", "OpenCombo", "dashDuration", "energySkillU", "comboAmount", "ExecuteActionSet",
          "no sound 'Wosh'", "no coded shake 'Quake'", "no action 'Bitee'", "no ActionSeries named Rest",
          "an angled shot", "chainLerpSizeDetection needs two sizes",
          "the clip of skill-d never sends \"RESET ACTION\""}) {
        EXPECT_THAT(mistakes, Contains(HasSubstr(expected)));
    }
}

// Only a fighter with an ultimate needs the energy that fills one.
TEST_F(FighterTest, ContentCheckAsksForUltimateEnergyOnlyOfAFighterWithAnUltimate) {
    // Both fighters share this fault and differ only in isSkillUOn, so the ultimate alone explains
    // why one is reported.
    const std::string drained = "UnitBase: {unitData: {extends: enemies/mob_data, energySkillU: 0}}";
    AddContent("broken/ultimate", "{extends: enemies/nipper, CharacterSkill: {isSkillUOn: true}, " + drained + "}");
    AddContent("broken/plain", "{extends: enemies/nipper, " + drained + "}");
    const std::vector<std::string> mistakes = AuditContent("broken").mistakes;
    EXPECT_THAT(mistakes, Contains(AllOf(HasSubstr("'ultimate'"), HasSubstr("energySkillU"))));
    EXPECT_THAT(mistakes, Not(Contains(AllOf(HasSubstr("'plain'"), HasSubstr("energySkillU")))));
}

TEST_F(FighterTest, ContentCheckBindsTheClipsThatTheMenusAndTheReviveScreenPutOnModels) {
    // A model keeps only what draws and what animates, so a clip may not key a fighter's behaviour there.
    AddContent("broken/fighter", R"(
extends: fighters/raptor/raptor
CharacterVisual:
  reviveScreenAnimatorOverrider: {base: fighters/raptor/clips, clips: {idle: {like: lie, .Character_InvulnerableMask.isCloacking: {0: false}}}}
)");
    AddContent("broken/character", R"(
extends: fighters/raptor/character
menuAnimatorOverrideController: {base: fighters/raptor/clips, clips: {menu-idle: {like: idle, Mane.angle: {0: 0}}}}
)");
    const std::vector<std::string> mistakes = AuditContent("broken").mistakes;
    // AllOf ties the place and the cause to the same message; found in two separate messages they
    // would prove nothing.
    EXPECT_THAT(mistakes, Contains(AllOf(HasSubstr("on the revive screen"), HasSubstr("isCloacking"))));
    EXPECT_THAT(mistakes, Contains(AllOf(HasSubstr("in the menus' model"), HasSubstr("Mane"))));
}

// Lets two computer fighters fight until one falls, and reports rounds in which a fighter gets
// stuck or leaves the arena.
class DuelTest : public ArenaTest {
protected:
    /// True when the first fighter wins.
    bool Duel(int round, Difficulty first, Difficulty second, const char* secondPath) {
        Relaunch();
        BuildArena();
        // Each round skips a different count of random values, 34 for round 2, so rounds differ
        // from one another. Even and odd rounds also swap the sides, so that neither fighter gains
        // from its place.
        for (int skipped = 0; skipped < round * 17; ++skipped) Random::Value();
        const float side = round % 2 == 0 ? 1 : -1;
        const std::array fighters{PlaceComputer(kRex, -8 * side, Faction::Player, first),
                                  PlaceComputer(secondPath, 8 * side, Faction::Enemy, second)};

        std::array<float, 2> lastFree{Time::Now(), Time::Now()};
        // Ends the round at a death, and also at a failure, so a stuck fighter does not use up the
        // whole time limit.
        const auto isOver = [&] {
            for (std::size_t i = 0; i < fighters.size(); ++i) {
                const Fighter fighter = fighters[i];
                if (!fighter->unitBase->isAlive) return true;
                // A fighter in the middle of a combo cannot move but is not stuck, so it counts as
                // free. More than 8 seconds without either is taken for stuck.
                if (fighter->CekStatusCanUse(SkillType::Move) || fighter->stats->atkCounter > 0)
                    lastFree[i] = Time::Now();
                const bool isSound = std::abs(fighter->Position().x) < kWallX && FeetY(fighter) > -1;  // NaN fails too.
                if (!isSound || Time::Now() - lastFree[i] > 8) {
                    ADD_FAILURE() << "round " << round << ": stuck or lost in " << StateOf(fighter);
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(RunUntil(isOver, 150)) << "round " << round << " has no knock-out";
        Log::Debug("duel {} took {} s", round, Time::Now());
        return fighters[0]->unitBase->isAlive;
    }
};

TEST_F(DuelTest, EveryDifficultyEndsInAKnockOut) {
    for (const Difficulty level : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Ultra}) {
        SCOPED_TRACE(EnumName(level));
        // Rounds 0 and 1 are against the same kind and 2 and 3 against the raptor, so each
        // opponent is met from both sides.
        for (int round = 0; round < 4; ++round) Duel(round, level, level, round < 2 ? kRex : kRaptor);
    }
}

TEST_F(DuelTest, UltraBeatsEasyInMost) {
    int wins = 0;
    for (int round = 0; round < 30; ++round) wins += Duel(round, Difficulty::Ultra, Difficulty::Easy, kRex);
    Log::Debug("Ultra won {} of 30", wins);
    // The result of a single fight is open, so two wins in three over 30 rounds are asked for, not
    // a clean sweep.
    EXPECT_GE(wins, 20);
}

}  // namespace
}  // namespace tt
