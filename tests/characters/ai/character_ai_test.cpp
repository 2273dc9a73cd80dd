/*
 * Drives a computer fighter through small hand-built scenes and checks what it decides: when it
 * wakes and chases, whom it targets, when it guards, which items it wants, and what its obstacle
 * checkers report. Tests of the whole brain go through Brain, which loads a behaviour profile, and
 * then let time pass with Frame or Run before they read state. Tests of single parts call a
 * condition, combat state or checker directly, so that one call gives one answer without a running
 * brain. The last test repeats the checker tests on shipped fighters.
 */
#include "characters/ai/character_ai.h"
#include "characters/ai/ai_ranges.h"
#include "characters/ai/ai_states.h"
#include "characters/ai/character_ai_data.h"
#include "characters/ai/checkers/checker_controllers.h"
#include "characters/ai/checkers/problem_checkers.h"
#include "characters/ai/gun_sight.h"
#include "characters/units/dummy_test.h"
#include "characters/units/status/character_status_effect.h"
#include "core/targeting/hit_box.h"

namespace tt {
namespace {

// Brain registers its profile under one fixed name, so a test that wants two different profiles at
// once needs a second name.
class AiTest : public DummyTest {
protected:
    /// An enemy at the origin with the shipped senses and that profile.
    Ref<CharacterAI> Brain(const std::string& profile) {
        // The type line is put in front here, so callers pass only the fields that they care
        // about. The entry must exist before SetAIDifficulty loads it by name below.
        AddContent("test/profile", "type: CharacterAIData\n" + profile);
        // A jump chance of 0 keeps random leaps out of the tests, whose timings and distances
        // would otherwise vary.
        const auto ai = Spawn<CharacterAI>(
            "extends: [test/dummy, fighters/parts/ai]\n"
            "CharacterAI: {randomJumpChance: 0}");
        ai->SetAIDifficulty(Content::Load<CharacterAIData>("test/profile"));
        return ai;
    }

    // The collider is a trigger, so the item can be noticed without standing in anybody's way. The
    // doubled braces are fmt's escapes for single ones.
    Ref<Object> Item(float x) {
        return Spawn(fmt::format("position: [{}, 0]\nlayer: Item\nCircleCollider: {{trigger: true}}", x));
    }
};

// The foes stand 18 to the right and 12 to the left, so the side that the fighter turns to shows
// that it compares distances.
TEST_F(AiTest, ItWakesChasesTheNearestFoeAndAttacksInRange) {
    Floor();
    Hero(18);
    const Fighter nearest = Hero(-12);
    const Ref<CharacterAI> ai = Brain("hostility: 1");
    // The two readings, at 0.4 and 0.6 seconds, enclose the moment when waking ends and the chase
    // begins.
    Run(0.4f);
    EXPECT_EQ(ai->CurrentState(), "StateAwake");
    Run(0.2f);
    EXPECT_EQ(ai->CurrentState(), "StateChase");
    ASSERT_TRUE(RunUntil([&] { return ai->Get<Stats>()->isAttacking; }, 5));
    EXPECT_LT(distance(ai->Position(), nearest->Position()), 6.5f);

    // The flag is set by hand, without a blow, so nothing but the foe's state changes. The hero
    // from 18 is then the one left to target, hence the check for a positive x.
    nearest->unitBase->isKnockdown = true;
    ai->UpdateTargetDetectionRange(true);
    Frame();
    EXPECT_GT(ai->Target().NearestUnit()->Position().x, 0) << "the fallen are left alone";
}

// Each candidate stands at 3, nearer than the hero at 12. A refused one must leave that hero as
// the target, so the two checks in the loop expect opposite results.
TEST_F(AiTest, OfWhatIsInSightAHostileThingWithoutAUnitIsATargetButAFallenOrUntouchableFoeIsNot) {
    Floor();
    const Fighter far = Hero(12);
    const Ref<CharacterAI> ai = Brain("hostility: 1");
    // The change is made before any frame runs, so the brain never sees the newcomer in its
    // ordinary state. The owner is returned because the table also holds a shot, which is no
    // fighter.
    const auto fighter = [&](const std::function<void(UnitBase&)>& change) {
        const Fighter near = Hero(3);
        change(*near->unitBase);
        return near->Owner();
    };
    // A shot of the other side is such a thing: it takes sides, but it is no unit.
    const std::string still = "Body: {gravityScale: 0}, BoxCollider: {}}";
    // The table holds functions, not objects, so that each candidate exists only during its own
    // case. The text in `still` also ends with the brace that closes the shot's map.
    const std::pair<std::function<Ref<Object>()>, bool> cases[] = {
        {[&] { return Spawn("{position: [3, 0], layer: DestroyableItem, Bullet: {side: Player}, " + still); }, true},
        {[&] { return fighter([](UnitBase&) {}); }, true},
        {[&] { return fighter([](UnitBase& unit) { unit.isKnockdown = true; }); }, false},
        {[&] { return fighter([](UnitBase& unit) { unit.isFullInvulnerable = true; }); }, false},
        {[&] { return fighter([](UnitBase& unit) { unit.Die(); }); }, false},
    };
    for (const auto& [place, isTarget] : cases) {
        const Ref<Object> near = place();
        Frame();
        EXPECT_EQ(ai->Target().NearestUnit() == near, isTarget) << near->Name();
        EXPECT_EQ(ai->Target().NearestUnit() == far->Owner(), !isTarget) << near->Name();
        // The frame after the removal lets the brain settle before the next candidate appears in
        // the same place.
        Destroy(near);
        Frame();
    }
}

TEST_F(AiTest, ContentCheckRefusesAGunSightWithoutItsMarkerOrAComputerFighter) {
    // Spawned on its own, the sight lacks both things at once. ElementsAre then demands exactly
    // these two messages, in this order.
    const Ref<GunSight> sight = Spawn<GunSight>("GunSight: {}");
    Problems problems;
    sight->Check(problems);
    EXPECT_THAT(problems.found, testing::ElementsAre("needs a marker", "belongs on a computer fighter's root"));
}

TEST_F(AiTest, ContentCheckRefusesPathfindingSensesThatLackEitherOfTheirTwoParts) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"{targetNearRange: ., groundObstacleDetectionPoint: .}", 0},
        {"{targetNearRange: .}", 1},
        {"{groundObstacleDetectionPoint: .}", 1},
    };
    for (const auto& [senses, problemCount] : cases) {
        // The object carries a HitBox of its own for the `.` references to find. The second case,
        // for example, becomes {HitBox: {}, AIPathfindingDetectionRange: {targetNearRange: .}}.
        const auto range = Spawn<AIPathfindingDetectionRange>(
            fmt::format("{{HitBox: {{}}, AIPathfindingDetectionRange: {}}}", senses));
        Problems problems;
        range->Check(problems);
        EXPECT_EQ(problems.found.size(), problemCount) << senses;
    }
}

TEST_F(AiTest, ACautiousFighterBlocksAndDropsItsGuardWhenTheFoeIsGone) {
    Floor();
    const Fighter foe = Hero(3);
    const Ref<UnitBase> unit = Brain("hostility: 0")->Get<UnitBase>();
    Run(1.5f);
    EXPECT_TRUE(unit->isBlocking);
    // One frame has to be enough to lower the guard; there is no grace period after the foe's
    // death.
    foe->unitBase->Die();
    Frame();
    EXPECT_FALSE(unit->isBlocking);
}

// The foe at 5 sets the limit: items at 6 and -7 are farther away and ignored, while the one at -3
// counts although it lies on the other side. That item is still there at the end, so only the
// fighter's death can explain the last answer.
TEST_F(AiTest, ItWantsOnlyItemsThatAreNearerThanItsFoeAndNoneOnceDead) {
    Hero(5);
    Item(6);
    Item(-7);
    const Ref<CharacterAI> ai = Brain("canPickUpItem: true");
    const Ref<CharacterStatusEffect> host = ai->Get<CharacterStatusEffect>();
    Frame();
    EXPECT_FALSE(host->CanPickUpItem());
    Item(-3);
    Frame();
    EXPECT_TRUE(host->CanPickUpItem());

    ai->Get<UnitBase>()->Die();
    Frame();
    EXPECT_EQ(ai->CurrentState(), "StateDie");
    EXPECT_FALSE(host->CanPickUpItem());
}

TEST_F(AiTest, ConditionsReadTheFighterAndItsTarget) {
    using enum ConditionType;
    const Fighter self = Dummy();
    const Ref<Object> foe = Hero(5)->Owner();
    const Ref<Object> crate = Crate(9)->Owner();
    // 250 is below 30 percent only if full health exceeds 833, since 250 / 0.3 = 833.3. The second
    // row shows that Less is strict: 250 is not less than 250.
    self->unitBase->currentHealth = 250;
    const struct {
        Condition condition;
        Ref<Object> target;
        bool holds;
    } cases[] = {
        {{CurrHP, Comparison::Less, 0.3f, ConditionValueType::Percentage}, foe, true},
        {{CurrHP, Comparison::Less, 250}, foe, false},
        {{CurrTargetHP, Comparison::Equal, 1, ConditionValueType::Percentage}, foe, true},
        {{CurrTargetDistance, Comparison::Greater, 6}, foe, false},
        {{CurrTargetDistance, Comparison::Greater, 6}, crate, true},
        {{.type = IsTargetStun, .isTrue = false}, foe, true},
        {{.type = IsTargetStun, .isTrue = false}, crate, false},
    };
    // The last two rows show that isTrue = false is no plain negation: it holds for a foe that is
    // not stunned, but not for a crate. The pointer difference prints the index of a failing row.
    for (const auto& each : cases) EXPECT_EQ(each.condition.Holds(*self, each.target), each.holds) << &each - cases;
}

// A target counts as using a skill while it is under way; its end takes the flags of both skills down.
TEST_F(AiTest, ATargetCountsAsUsingASkillOnlyUntilTheSkillEnds) {
    using enum ConditionType;
    const Fighter self = Dummy();
    const Fighter busy = Hero(6);
    busy->stats->SetIsUsingSkill(true);
    busy->stats->isSkillAActive = true;
    const Fighter done = Hero(7);
    done->stats->SetIsUsingSkill(true);
    // Both flags are raised before the skill ends, so the last two rows would catch an end that
    // cleared only one of them.
    done->stats->isSkillAActive = done->stats->isSkillDActive = true;
    done->stats->SetIsUsingSkill(false);
    const struct {
        ConditionType type;
        Fighter target;
        bool holds;
    } cases[] = {
        {IsTargetUsingSkillA, busy, true},
        {IsTargetUsingSkillA, done, false},
        {IsTargetUsingSkillD, done, false},
    };
    for (const auto& each : cases) {
        const Condition condition{.type = each.type, .isTrue = true};
        EXPECT_EQ(condition.Holds(*self, each.target->Owner()), each.holds) << &each - cases;
    }
}

TEST_F(AiTest, OfTheMovesDecidedOnItAsksForTheStrongestUnlessItBlocks) {
    const Fighter fighter = Dummy();
    // The state must see decisions made after it was built, so this object has to outlive it and
    // stay the same one.
    AICombatData decision;
    StateCombat fighting(fighter, decision, 0);
    const std::pair<void (AICombatData::*)(bool), std::string_view> weakestFirst[] = {
        {&AICombatData::SetShouldBasicAttack, QueuedAction::kNormalAttack},
        {&AICombatData::SetShouldSkillD, QueuedAction::kSkillD},
        {&AICombatData::SetShouldSkillA, QueuedAction::kSkillA},
        {&AICombatData::SetShouldSkillU, QueuedAction::kSkillU},
        {&AICombatData::SetShouldBlock, ""},
    };
    // Decisions add up and are not taken back. In the third turn the basic attack, D and A are all
    // wanted, and A must win; in the last, blocking silences all four moves.
    for (const auto& [decide, request] : weakestFirst) {
        (decision.*decide)(true);
        fighting.Tick();
        // Taking the request out empties the queue, so an old request cannot pass for the next
        // turn's answer.
        EXPECT_EQ(std::exchange(fighter->actionQueue, {}), request);
    }
    EXPECT_TRUE(fighter->unitBase->isBlocking);
}

TEST_F(AiTest, CheckersTellAStepFromAnAbyssAndAWallFromASlope) {
    const Fighter fighter = Dummy(0, R"(
AICheckerController: {mainController: .}
ProblemChecker_WallInFront: {problemLayer: Ground, wallInFrontDistance: 9}
children:
  Ahead:
    position: [4, -2.5]
    HitBox: {type: Square}
    ProblemChecker_HoleJump: {problemChecker: ., problemLayer: Ground})");
    // A floor reaches 50 to either side of its centre, so this one ends at x = 2 and leaves the
    // box at 4 over nothing. With no ground deeper down the answer is to stop; the floor at -10
    // turns the gap into a step that may be taken.
    Floor({-48, -2});
    Frame();
    ProblemChecker& hole = *fighter->GetInChildren<ProblemChecker_HoleJump>();
    ASSERT_TRUE(hole.CheckProblem());
    EXPECT_EQ(hole.GetSolution().solutionType, ProblemSolution::stop);
    Floor({0, -10});
    EXPECT_EQ(hole.GetSolution().solutionType, ProblemSolution::moveRight);

    ProblemChecker& wall = *fighter->Get<ProblemChecker_WallInFront>();
    Spawn("{position: [4, 0], layer: Ground, BoxCollider: {}, GroundType: {type: Wall}}");
    EXPECT_TRUE(wall.CheckProblem());
    // The wall at 4 is still standing, and both things lie within the distance of 9. A slope in
    // reach therefore silences the check even with a wall before it.
    Spawn("{position: [7, 0], layer: Ground, BoxCollider: {}, GroundType: {type: Slop}}");
    EXPECT_FALSE(wall.CheckProblem());
}

TEST_F(AiTest, CheckersNoticeStillnessABodyOnTheHeadAWallAheadAndTheirChance) {
    const Fighter fighter = Dummy(0, R"(
AICheckerController: {mainController: .}
ProblemChecker_InDistance: {}
ProblemChecker_RandomChanceJump: {jumpChance: 1, timeToCheck: 0.05}
ProblemChecker_Stuck: {stuckTresholdDuration: 0.05, resetStats: true}
ProblemChecker_WallToClimb: {problemLayer: Ground, raycastLeght: 3}
children:
  Ranges: {AICheckerRange: {stuckOnHead: $Head}, ProblemCheckerRange: {}, AITargetDetector: {}}
  Group: {ProblemCheckerController: {parent: $Ranges}}
  Head:
    position: [0, 2]
    HitBox: {type: Square}
    ProblemChecker_StuckOnHead: {problemChecker: ., problemLayer: Enemy, solutionLayer: Ground, solutionCheckDistance: 3})");
    Frame();
    const auto& checkers = fighter->Get<AICheckerController>()->ProblemCheckers();
    // Four checkers sit on the fighter and one on its Head child. The controller has to gather
    // both kinds and hand each of them the fighter.
    ASSERT_EQ(checkers.size(), 5);
    for (const Ref<ProblemChecker>& checker : checkers) EXPECT_EQ(checker->mainController, fighter);
    const Ref<AICheckerRange> ranges = fighter->GetInChildren<ProblemCheckerController>()->CheckerRange();
    ASSERT_TRUE(ranges);
    EXPECT_EQ(ranges->StuckOnHead(), fighter->GetInChildren<ProblemChecker_StuckOnHead>()->Get<HitBox>());
    // The content names no problemLayer for this checker, so the mask seen here is its default.
    EXPECT_EQ(fighter->Get<ProblemChecker_InDistance>()->problemLayer, LayerMask::Of({"Player", "DestroyableItem"}));
    EXPECT_FALSE(fighter->Get<ProblemChecker_InDistance>()->CheckProblem());

    // Each answer is one physics step's worth.
    const auto stepsUntil = [](ProblemChecker& checker) {
        // Gives the number of the call that first reports a problem, or 0 if ten calls report
        // none.
        for (int step = 1; step <= 10; ++step) {
            if (checker.CheckProblem()) return step;
        }
        return 0;
    };
    ProblemChecker& chance = *fighter->Get<ProblemChecker_RandomChanceJump>();
    // A jump chance of 1 makes the roll certain, leaving only the timing to test. With steps of
    // 0.02 seconds, for example, two make 0.04 and three pass the 0.05 asked for. The second count
    // of 3 shows that the timer starts over after a roll.
    fighter->stats->isJumping = true;
    EXPECT_EQ(stepsUntil(chance), 0) << "no roll while in the air";
    fighter->stats->isJumping = false;
    EXPECT_EQ(stepsUntil(chance), 3);
    EXPECT_EQ(stepsUntil(chance), 3);

    ProblemChecker& stuck = *fighter->Get<ProblemChecker_Stuck>();
    fighter->rb->SetVelocity({1, 0});
    EXPECT_EQ(stepsUntil(stuck), 0);
    fighter->rb->SetVelocity({});
    fighter->stats->isAttacking = true;
    EXPECT_EQ(stepsUntil(stuck), 3);
    EXPECT_FALSE(fighter->stats->isAttacking) << "freed of what held it";

    ProblemChecker& head = *fighter->GetInChildren<ProblemChecker_StuckOnHead>();
    EXPECT_FALSE(head.CheckProblem()) << "its own body is no problem";
    // No frame runs between the move and the check, so the checker must see the new position at
    // once.
    Dummy()->Owner()->SetPosition(Vec2(0, 2.5f));
    EXPECT_TRUE(head.CheckProblem());
    const auto wall = [&](float x) {
        return Spawn(fmt::format("{{position: [{}, 1], layer: Ground, BoxCollider: {{}}}}", x));
    };
    // The ways out are tried in a fixed order: left, then right, then a jump. The walls stay, so
    // each one added closes the next way.
    EXPECT_EQ(head.GetSolution().solutionType, ProblemSolution::moveLeft);
    wall(-3);
    EXPECT_EQ(head.GetSolution().solutionType, ProblemSolution::moveRight);
    wall(3);
    EXPECT_EQ(head.GetSolution().solutionType, ProblemSolution::jump);

    ProblemChecker& climb = *fighter->Get<ProblemChecker_WallToClimb>();
    // The walls at -3 and 3 are still standing here and must not count as climbable; the one added
    // at 2.5 must.
    EXPECT_FALSE(climb.CheckProblem());
    Spawn("{position: [2.5, 0], layer: Ground, BoxCollider: {}}");
    EXPECT_TRUE(climb.CheckProblem()) << "a wall within reach";
    EXPECT_FALSE(climb.CheckProblem()) << "quiet while it climbs";
    Run(3.1f);
    EXPECT_TRUE(climb.CheckProblem());
}

// The whole object is switched off, not just the component, and this has happened by the time that
// Spawn returns.
TEST_F(AiTest, ACheckerControllerWithoutAFighterSwitchesItselfOff) {
    const Ref<Object> holder = Spawn("children: {Checks: {AICheckerController: {}}}");
    EXPECT_FALSE(holder->FindChild("Checks")->IsActiveSelf());
}

TEST_F(AiTest, EveryFighterIsMadeWithItsObstacleCheckersWiredToIt) {
    for (const char* kind : {"fighters/rex/rex", "enemies/nipper", "enemies/bulwark"}) {
        SCOPED_TRACE(kind);
        const Ref<Object> open = Floor({0, -2});
        const Ref<Object> edge = Floor({-49, -4});  // ends at x = 1, below the first
        const Ref<Object> fighter = Instantiate(Content::Load<Object>(kind), Vec3(0, 0, 0));
        Run(0.4f);  // landed, and still waking

        ASSERT_TRUE(fighter->Get<AICheckerController>());
        const auto& checkers = fighter->Get<AICheckerController>()->ProblemCheckers();
        EXPECT_EQ(checkers.size(), 5);
        for (const Ref<ProblemChecker>& checker : checkers) {
            EXPECT_EQ(checker->mainController, fighter->Get<CharacterMainController>());
        }
        EXPECT_TRUE(fighter->GetInChildren<ProblemChecker_RandomChanceJump>());
        EXPECT_TRUE(fighter->GetInChildren<ProblemChecker_Stuck>());
        EXPECT_TRUE(fighter->GetInChildren<ProblemChecker_WallInFront>());
        ASSERT_TRUE(fighter->GetInChildren<ProblemChecker_HoleJump>());
        ASSERT_TRUE(fighter->GetInChildren<ProblemChecker_StuckOnHead>());

        ProblemChecker& hole = *fighter->GetInChildren<ProblemChecker_HoleJump>();
        ProblemChecker& head = *fighter->GetInChildren<ProblemChecker_StuckOnHead>();
        EXPECT_FALSE(hole.CheckProblem()) << "ground ahead";
        EXPECT_FALSE(head.CheckProblem()) << "its own body is no burden";
        // The rider is put just above the head checker itself, so the test does not depend on how
        // tall each kind is.
        const Vec2 above = Vec2(head.Position()) + Vec2(0, 0.5f);
        const Ref<Object> rider = Instantiate(Content::Load<Object>("enemies/nipper"), Vec3(above, 0));
        EXPECT_TRUE(head.CheckProblem()) << "a body on its head";
        DestroyNow(rider);
        // The upper floor has to go at once, because no frame runs before the next check. Lowering
        // the fighter by 2, the gap between the floors, leaves it at x = 0 with ground only as far
        // as x = 1.
        DestroyNow(open);
        fighter->SetPosition(Vec2(fighter->Position()) - Vec2(0, 2));  // on the lower floor, at its end
        EXPECT_TRUE(hole.CheckProblem()) << "nothing ahead to step on";
        DestroyNow(fighter);
        DestroyNow(edge);
    }
}

}  // namespace
}  // namespace tt
