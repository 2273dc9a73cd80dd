/*
 * Plays small stages written as text and checks how their matches are won and lost. StageOf wraps
 * the fields of one section into a whole stage, each Ending row pairs such a stage with a Deed,
 * and EndingTest repeats that deed frame after frame until the match is over. The tests after it
 * reuse the same stages to look at single rules, such as the revive, the slowed time and the
 * counting of kills. They therefore lean on the numbers in those stages: a new time or unit list
 * there changes what is expected further down.
 */
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "match/revive_system.h"
#include "stage/boundaries/escape_point.h"
#include "stage/objectives/win_objective.h"
#include "stage_test.h"

namespace tt {
namespace {

/// A stage of one section.
std::string StageOf(const std::string& sectionFields) {
    // In fmt a doubled brace prints one brace, so the triple braces put the fields inside a flow
    // map: "chunk: a" becomes "sections: {chunk: a}".
    return fmt::format("difficultyCampaign: Easy\nenemyTypes: Carnivore\nsections: {{{}}}", sectionFields);
}

// Rows of the ending table keep references to these strings, so they must live at namespace scope
// and not inside a function.
const std::string kHunt = StageOf(R"(chunk: chunks/clearing, info: {type: count, variableAmount: 3}, useSpawner: true,
    spawnerSetDatas: stage/spawns/nippers, winObjectives: {objectiveName: Hunt, condition: UnitCount, unitCount: 3})");
// The nipper is named twice to get two targets, which the test on slowed time counts on. The time
// of 6 is the losing side here, while in the survive stage the same condition wins.
const std::string kTakeDown =
    StageOf(R"(chunk: chunks/clearing, info: target, unitToDefeat: [enemies/nipper, enemies/nipper],
    winObjectives: {objectiveName: TakeDown, condition: SpecificUnit}, loseObjectives: {condition: Time, time: 6})");
const std::string kSurvive = StageOf(R"(chunk: chunks/clearing, info: survive,
    winObjectives: {objectiveName: Survive, condition: Time, time: 6})");
const std::string kDuel = StageOf(R"(chunk: chunks/duel_ring, info: sDuel, unitToDefeat: fighters/raptor/raptor,
    winObjectives: {objectiveName: Duel, condition: SpecificUnit})");
const std::string kDestroyBase = StageOf(R"(chunk: chunks/clearing, info: destroy, unitToDefeat: stage/nests/den,
    winObjectives: {objectiveName: DestroyBase, condition: SpecificUnit})");
// Time and SpecificUnit swap sides compared with the take-down stage: holding out wins, and the
// fall of the named unit loses.
const std::string kDefendBase = StageOf(R"(chunk: chunks/clearing, info: defend, unitToProtect: stage/nests/eggs,
    winObjectives: {objectiveName: DefendBase, condition: Time, time: 6},
    loseObjectives: {objectiveName: DefendBase, condition: SpecificUnit})");
const std::string kRunToLine = StageOf(R"(chunk: chunks/long_run, info: escape,
    winObjectives: {objectiveName: Escape, condition: GoAcrossLine})");
const std::string kRunToPoint = StageOf(R"(chunk: chunks/long_run, info: escape,
    winObjectives: {objectiveName: Escape, condition: GoToPosition})");

enum class Deed { Wait, KillEnemies, KillWards, ReachWayOut, Die, FallOutOfTheStage };

struct Ending {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    const std::string& stage;
    Deed deed;
    bool isWon;
};

class EndingTest : public StageTest, public testing::WithParamInterface<Ending> {
protected:
    /// Called on every frame.
    static void Do(Deed deed) {
        switch (deed) {
            case Deed::Wait: return;
            // The list is fetched anew on each call, so enemies that a spawner brings in later are
            // killed on a later frame.
            case Deed::KillEnemies: return static_cast<void>(std::ranges::for_each(Living(Faction::Enemy), Kill));
            case Deed::KillWards: return static_cast<void>(std::ranges::for_each(Living(Faction::Player), Kill));
            case Deed::ReachWayOut: return MoveHero(236);
            case Deed::Die: return Kill(Hero());
            // Since this is repeated on every frame, a hero who was put back on the ground would
            // be dropped into the depths again.
            case Deed::FallOutOfTheStage: return MoveHero(20, -30);
        }
    }
};

TEST_P(EndingTest, EndsTheMatch) {
    const Ending& ending = GetParam();
    Play(ending.stage);
    // A second of play with no deed proves that the stage does not end by itself at the start,
    // which would make any result below meaningless.
    Run(1);
    ASSERT_FALSE(IsOver());
    // The comma does the deed first and then asks whether the match is over. The limit of 40
    // leaves ample room for the stages that end on a time of 6.
    ASSERT_TRUE(RunUntil([&] { return Do(ending.deed), IsOver(); }, 40));
    EXPECT_EQ(IsWon(), ending.isWon);
    Run(4);  // The ending itself must log no error.
}

INSTANTIATE_TEST_SUITE_P(EveryMode, EndingTest,
                         testing::Values(Ending{"HuntWon", kHunt, Deed::KillEnemies, true},
                                         Ending{"HuntLostInAPit", kHunt, Deed::FallOutOfTheStage, false},
                                         Ending{"TakeDownWon", kTakeDown, Deed::KillEnemies, true},
                                         Ending{"TakeDownLostOnTime", kTakeDown, Deed::Wait, false},
                                         Ending{"SurviveWon", kSurvive, Deed::Wait, true},
                                         Ending{"SurviveLost", kSurvive, Deed::Die, false},
                                         Ending{"DuelWon", kDuel, Deed::KillEnemies, true},
                                         Ending{"DuelLost", kDuel, Deed::Die, false},
                                         Ending{"DestroyBaseWon", kDestroyBase, Deed::KillEnemies, true},
                                         Ending{"DestroyBaseLost", kDestroyBase, Deed::Die, false},
                                         Ending{"DefendBaseWon", kDefendBase, Deed::Wait, true},
                                         Ending{"DefendBaseLostWithTheEggs", kDefendBase, Deed::KillWards, false},
                                         Ending{"EscapeWonAtTheLine", kRunToLine, Deed::ReachWayOut, true},
                                         Ending{"EscapeWonAtThePoint", kRunToPoint, Deed::ReachWayOut, true},
                                         Ending{"EscapeLostToTheFire", kRunToLine, Deed::Wait, false}),
                         [](const auto& row) { return row.param.name; });

using ObjectivesTest = StageTest;

TEST_F(ObjectivesTest, TheCountdownWaitsForARevive) {
    Play(kSurvive);
    // Taken before the hero dies, so that the countdown can be read from the same objective
    // afterwards.
    const Ref<WinObjective> win = Level::Instance()->CurrentSection()->Get<WinObjective>();
    Run(1);
    Kill(Hero());
    // One second of the 6 has gone before the death, which leaves 5. Six more would use that up if
    // the countdown ran on, yet it must still stand at about 5.
    Run(6);
    EXPECT_TRUE(ReviveSystem::Instance()->isRevivingTime);
    EXPECT_NEAR(win->time, 5, 0.1f);
}

TEST_F(ObjectivesTest, OnlyTheFallThatDecidesTheSectionSlowsTime) {
    Play(kTakeDown);
    const std::vector<Ref<UnitBase>> targets = Living(Faction::Enemy);
    ASSERT_EQ(targets.size(), 2);
    float slowest = 1;
    // Notes the lowest time scale seen and then returns false, so RunUntil never stops early and
    // watches for the whole second.
    const auto watch = [&] { return slowest = std::min(slowest, Time::Scale()), false; };
    Kill(targets[0]);
    RunUntil(watch, 1);
    // Compared exactly: with one target still standing, not even a slight slowdown is allowed. The
    // value is not reset afterwards, so the drop below one half can only come from the second
    // kill.
    EXPECT_EQ(slowest, 1);
    Kill(targets[1]);
    RunUntil(watch, 1);
    EXPECT_LT(slowest, 0.5f);
}

TEST_F(ObjectivesTest, NoReviveIsOfferedInsideTheFire) {
    Play(kRunToLine);
    // Checked at the start, so that the missing revive at the end cannot be put down to a stage
    // that had none to give.
    EXPECT_TRUE(ReviveSystem::Instance()->isRevivable);
    ASSERT_TRUE(RunUntil(IsOver, 40));
    EXPECT_FALSE(ReviveSystem::Instance()->isRevivingTime);
}

TEST_F(ObjectivesTest, AHeroWhoRunsAndJumpsOutpacesTheFire) {
    Play(kRunToLine);
    CharacterMainController& hero = *Hero()->mainControll;
    const auto runOn = [&] {
        hero.Move(1);
        // Looks for ground 4 units ahead of the hero and up to 20 down, early enough to jump
        // before he reaches an edge.
        const Vec2 ahead = Vec2(hero.Position()) + Vec2(4, 0);
        const RayHit floor = Physics::Raycast(ahead, {0, -1}, 20, LayerMask::Of({"Ground"}));
        // No hit means a gap ahead. A hit at distance zero means that the ray already starts in
        // ground, as where the floor rises, and that calls for a jump too.
        if (!floor || floor.distance == 0) hero.Jump(1);
        return IsOver();
    };
    // The limit is longer than in the other runs because the hero covers the whole way on foot
    // instead of being set down at its end.
    ASSERT_TRUE(RunUntil(runOn, 60));
    EXPECT_TRUE(IsWon());
    // Full health shows that he kept ahead all the way and did not just survive.
    EXPECT_EQ(Hero()->currentHealth, Hero()->maxHealth);
}

// Across the finish line the run is won, and the hero sprints on of himself, out of a view that no longer follows him.
TEST_F(ObjectivesTest, AHeroAcrossTheFinishLineSprintsOutOfTheView) {
    Play(kRunToLine);
    CharacterMainController& hero = *Hero()->mainControll;
    Run(1);
    ASSERT_FALSE(hero.isSimulated);
    ASSERT_TRUE(RunUntil([] { return MoveHero(236), IsOver(); }, 10));
    // Read after the last MoveHero, so the distance measured below is covered by the hero himself.
    const float crossedAt = hero.Position().x;
    Run(1);
    EXPECT_TRUE(hero.isSimulated);
    EXPECT_FLOAT_EQ(hero.rb->Velocity().x, hero.move->UsedSprintSpeed());
    EXPECT_GT(hero.Position().x - crossedAt, 8);
}

// The way out flashes as the hero vanishes into it, and not before.
TEST_F(ObjectivesTest, TheWayOutFlashesOnlyAsTheHeroReachesIt) {
    Play(kRunToPoint);
    const Ref<Object> flash = EscapePoint::Instance()->Owner()->FindChild("Flash");
    Run(1);
    EXPECT_FALSE(flash->IsActiveSelf());
    ASSERT_TRUE(RunUntil([] { return MoveHero(236), IsOver(); }, 10));
    EXPECT_TRUE(RunUntil([&] { return flash->IsActiveSelf(); }, 1));
}

// Once the clutch has been held to the end, the section is won for good: nothing that falls on it then loses the stage.
TEST_F(ObjectivesTest, ADefendedClutchCannotBeLostOnceItsSectionIsWon) {
    // Written out in full because StageOf makes just one section. The second section, with its
    // time of 99, keeps the match open, so a loss caused by the first would show up as IsOver.
    Play(R"(difficultyCampaign: Easy
enemyTypes: Carnivore
sections:
  - {chunk: chunks/clearing, info: defend, unitToProtect: stage/nests/eggs,
     winObjectives: {objectiveName: DefendBase, condition: Time, time: 1},
     loseObjectives: {objectiveName: DefendBase, condition: SpecificUnit}}
  - {chunk: chunks/clearing, info: survive, winObjectives: {objectiveName: Survive, condition: Time, time: 99}})");
    const std::vector<Ref<UnitBase>> wards = Living(Faction::Player);
    ASSERT_FALSE(wards.empty());
    ASSERT_TRUE(RunUntil([] { return Level::Instance()->IsStageComplete(); }, 3));
    Run(0.5f);
    const Ref<Object> raider = Spawn("{extends: enemies/nipper, position: [60, 2]}");
    for (const Ref<UnitBase>& ward : wards) {
        // A real hit from an enemy is used instead of Kill, so the blow takes the path that damage
        // takes in play. Its amount is the ward's whole health, enough to show if it still
        // counted.
        Hit blow{.hitSource = raider, .amount = ward->maxHealth};
        blow.ApplyHitUnitBase(ward->Owner(), ward->Get<Collider>());
    }
    // Leaves time for a loss that is declared with a delay.
    Run(2);
    EXPECT_FALSE(IsOver());
    for (const Ref<UnitBase>& ward : wards) EXPECT_TRUE(ward->isAlive) << ward->Owner()->Name();
}

// A unit that the stage says is no enemy, such as a nest's mother, adds nothing to a hunt as it falls.
TEST_F(ObjectivesTest, OnlyAUnitCountedAsAnEnemyAddsToAHunt) {
    Play(kHunt);
    // Read once, before the loop. The unit that does not count leaves the total at before + 0, and
    // the plain one then takes it to before + 1.
    const int before = Director()->EnemiesKilled();
    for (const auto& [extra, added] : {std::pair{"Stats: {isNotCountAsEnemy: true}", 0}, {"", 1}}) {
        const Ref<UnitBase> unit = Spawn<UnitBase>("extends: enemies/nipper\nposition: [40, 2]\n" + std::string(extra));
        Run(0.5f);
        Kill(unit);
        Frame();
        EXPECT_EQ(Director()->EnemiesKilled(), before + added) << extra;
    }
}

TEST_F(ObjectivesTest, AWayOutThatWasNeverPlacedIsNotReached) {
    Play(kSurvive);
    const Ref<WinObjective> win = Level::Instance()->CurrentSection()->Get<WinObjective>();
    // The survive stage names no unit to defeat, and with this cleared the war condition has
    // nothing to look at either.
    win->enemyWarHp = nullptr;
    using enum ObjectiveCondition;
    for (const ObjectiveCondition condition : {GoToPosition, GoAcrossLine, War, SpecificUnit}) {
        // Each condition stands alone in the list, so no other objective can decide the answer. A
        // missing target must read as not met, or the section would be won at once.
        win->objectives = {MakeShared<Objective>(Objective{.condition = condition})};
        EXPECT_FALSE(win->CheckObjectivesMet()) << EnumName(condition);
    }
}

TEST_F(ObjectivesTest, ABuildingRegistersOnceAndWaitsForADirector) {
    Build(kSurvive);
    // Makes sure that the den really comes in before there is a director to register with.
    ASSERT_FALSE(Director());
    const Ref<Object> den = Spawn("extends: stage/nests/den");
    Run(0.5f);
    // Switching the den off and on gives it a second chance to register, and the count must still
    // be 1.
    den->SetActive(false);
    den->SetActive(true);
    Run(0.5f);
    EXPECT_EQ(Director()->EnemyBuildingCount(), 1);
}

}  // namespace
}  // namespace tt
