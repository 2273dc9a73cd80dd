/*
 * Checks how a stage is put together from its sections and how it then runs, from the exits
 * between sections to enemy spawning, props, backdrops and captions. Tests either write a small
 * stage as text and hand it to Play or Build, or start a campaign stage through QuickMatch. They
 * then move the hero, run the clock and read the shared singletons for the level, the generator
 * and the game manager. Tests that try several stages in a loop relaunch between them, so that
 * nothing carries over from the last one.
 */
#include "characters/fighters/character_main_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "journey/sight.h"
#include "match/camera/camera_behavior.h"
#include "match/game_manager.h"
#include "services/audio/bgm_manager.h"
#include "stage/chunk_data.h"
#include "stage/spawning/spawn_data.h"
#include "stage/spawning/unit_spawner.h"
#include "stage_test.h"

namespace tt {
namespace {

using LevelTest = StageTest;
using testing::ElementsAre;
using testing::HasSubstr;

// The first section joins two chunks and is won after a second. The second asks for 100 seconds,
// far longer than these tests run, so it stays unwon while they look at it.
constexpr const char* kTwoSections = R"(
difficultyCampaign: Easy
backgroundArena: Desert
enemyTypes: [Human, Carnivore]
sections:
  - {chunk: [chunks/clearing, chunks/ravine], info: survive, winObjectives: {objectiveName: Survive, time: 1}}
  - {chunk: chunks/knoll, info: survive, winObjectives: {objectiveName: Survive, time: 100}}
)";
// The right camera limit of the first section, which the test of the chained chunks pins as well.
constexpr float kFirstExitX = 136;

bool IsSectionWon() { return Level::Instance()->IsStageComplete(); }

TEST_F(LevelTest, ChunksAreChainedAndDressedForTheStage) {
    Play(kTwoSections);
    const StageGenerator& builder = *StageGenerator::Instance();
    // The second section starts at 144, which is 8 past the right camera limit of the first.
    EXPECT_THAT(builder.sectionEndPoint, ElementsAre(Vec3(0), Vec3(144, 0, 0)));
    EXPECT_THAT(builder.GetLevel()->stagesCamPosXLimit, ElementsAre(Vec2(0, 136), Vec2(144, 208)));
    // A section that has not been reached yet stays switched off.
    EXPECT_FALSE(builder.sections[1]->IsActive());

    std::vector<EnemyType> types;
    for (const Ref<UnitSpawner>& nest : builder.GetChunkData(1)->unitSpawners) types.push_back(nest->SpawnType());
    // Two enemy types are dealt over three nests in turn, so the third begins again with Human.
    EXPECT_THAT(types, ElementsAre(EnemyType::Human, EnemyType::Carnivore, EnemyType::Human));
    // Each nest shows the one look of its enemy type.
    std::vector<std::string> looks;
    for (const Ref<UnitSpawner>& nest : builder.GetChunkData(1)->unitSpawners) {
        // Gathers the names of all looks that are on: two at once would read "DenRoost" and none
        // would be empty, and both would fail below.
        std::string shown;
        for (const char* look : {"Den", "Roost", "Bunker"}) {
            if (nest->Owner()->FindChild(std::string("Look/") + look)->IsActiveSelf()) shown += look;
        }
        looks.push_back(shown);
    }
    EXPECT_THAT(looks, ElementsAre("Bunker", "Den", "Bunker"));
    const Ref<Object> grass = builder.GetChunkData(0)->Owner()->FindChild("Ground/Top");
    // The arena named in the stage picks the sprite of the ground.
    EXPECT_EQ(grass->Get<SpriteRenderer>()->sprite, Sprite::Named("art/arenas/desert#ground-top"));
}

TEST_F(LevelTest, TheExitOpensOnAWinAndLeadsIntoTheNextSection) {
    Play(kTwoSections);
    const Level& level = *Level::Instance();
    // The comma runs the move on each frame and yields only whether the passage to the next
    // section has begun.
    const auto walkRight = [] { return Hero()->mainControll->Move(1), Level::Instance()->movingStage; };
    MoveHero(kFirstExitX - 3);
    // The section is won after about a second and its cliff takes another to fade, so 1.5 seconds
    // of pushing must not get the hero through.
    ASSERT_FALSE(RunUntil(walkRight, 1.5f));
    ASSERT_TRUE(RunUntil(walkRight, 4));
    ASSERT_TRUE(RunUntil([&] { return !level.movingStage; }, 5));
    Run(1);
    // The section left behind is gone, and its reference now tests false.
    EXPECT_FALSE(level.stages[0]);
    // The question now concerns the second section, whose own objective is still open.
    EXPECT_FALSE(IsSectionWon());
    EXPECT_TRUE(Director()->IsActive());

    // The condition is always false, so the hero pushes left for the full five seconds and still
    // may not get back past 144, where the section begins.
    RunUntil([] { return Hero()->mainControll->Move(-1), false; }, 5);
    EXPECT_GT(Hero()->Position().x, 144);
    EXPECT_TRUE(Hero()->isAlive);
}

// The exit's cliff fades away over a second as the section is won, and then it is gone.
TEST_F(LevelTest, TheExitFadesAwayOverASecondOnAWin) {
    Play(kTwoSections);
    const Ref<Object> door = StageGenerator::Instance()->GetLevel()->stageExitDoor.at(0);
    const Ref<SpriteRenderer> cliff = door->GetInChildren<SpriteRenderer>();
    ASSERT_TRUE(RunUntil(IsSectionWon, 2));
    // The fade starts with the win, so the cliff is still nearly opaque here and half gone 0.5
    // seconds later.
    EXPECT_NEAR(cliff->color.a, 1, 0.1f);
    Run(0.5f);
    EXPECT_NEAR(cliff->color.a, 0.5f, 0.1f);
    // This makes 1.1 seconds since the win, just past the end of the fade.
    Run(0.6f);
    EXPECT_FALSE(door->IsActive());
}

TEST_F(LevelTest, TheWalkEndsEvenIfALongFrameStepsOverItsEnd) {
    Play(kTwoSections);
    ASSERT_TRUE(RunUntil(IsSectionWon, 2));
    Level::Instance()->NextStageTrigger();
    // One jump lands well past 144, the start of the second section, as a long frame might. A
    // check for being exactly at the end of the walk would miss it.
    MoveHero(170, 5);
    // A single frame has to be enough to notice.
    Frame();
    EXPECT_FALSE(Level::Instance()->movingStage);
}

TEST_F(LevelTest, AMotherKeepsToHerLimitAndReleasesNothingOnceTheSectionIsWon) {
    Play(R"(sections:
  - {chunk: chunks/clearing, info: survive, winObjectives: {objectiveName: Survive, time: 3}}
  - {chunk: chunks/clearing, info: survive, winObjectives: {objectiveName: Survive, time: 3}})");
    // At an interval of 0.3 she has time for far more than two young in three seconds, so only her
    // limit keeps the brood at two.
    const Ref<UnitBase> mother = Spawn<UnitBase>(R"(
extends: enemies/nipper
position: [55, 2]
Stats: {isNotCountAsEnemy: true}
Spawner_FromUnit: {unitToSpawnPrefabs: enemies/nipper, spawnInterval: .3, maxLimitActiveSpawnnedUnit: 2}
)");
    ASSERT_TRUE(RunUntil(IsSectionWon, 4));
    std::vector<Ref<UnitBase>> brood = Living(Faction::Enemy);
    // She is a living enemy herself and would otherwise be counted among her young.
    std::erase(brood, mother);
    ASSERT_EQ(brood.size(), 2U);

    // This leaves room for one more under the limit, and the second that follows spans three
    // intervals, so only the won section can be what holds her back.
    Kill(brood[0]);
    Run(1);
    // The search takes in units that are switched off, so one waiting in the next section would be
    // found too.
    EXPECT_FALSE(Level::Instance()->stages[1]->GetInChildren<UnitBase>(Inactive::Include));
    // The last of the young gets no blow of its own and has to fall with its mother.
    Kill(mother);
    EXPECT_FALSE(brood[1]->isAlive);
}

TEST_F(LevelTest, TheDirectorReleasesRowsOfMobsAndElitesInTurnUpToItsCaps) {
    AddContent("test/mob", "{type: UnitSpawnData, unitPrefab: enemies/nipper, unitTag: data/tags/carnivore}");
    // The five mobs come as one row and the elite group holds a single unit. The tier 5 group lies
    // outside what Medium draws, so it must not turn up in the counts.
    AddContent("test/pack", R"(
type: SpawnerPackData
spawnerGroupData:
  - {tier: 1, addToQueue: 9, spawnDatas: [test/mob, test/mob, test/mob, test/mob, test/mob]}
  - {tier: 1, addToQueue: 9, dinoType: Elite, spawnDatas: test/mob}
  - {tier: 5, addToQueue: 99, spawnDatas: test/mob}
)");
    Build(R"(
difficultyCampaign: Medium
enemyTypes: Carnivore
sections: {chunk: chunks/clearing, useSpawner: true, spawnerSetDatas: test/pack, winObjectives: {time: 99}}
)");
    // Only the test asks, whenever the nests' own waits would end.
    for (const Ref<UnitSpawner>& each : StageGenerator::Instance()->GetChunkData(0)->unitSpawners) {
        each->SetEnabled(false);
    }
    // Requests are made only once the game is ready, when the fight is on.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->isGameReady; }, 5));
    const Ref<UnitSpawner> nest = StageGenerator::Instance()->GetChunkData(0)->unitSpawners[0];
    std::vector<int> alive;
    for (int request = 0; request < 6; ++request) {
        nest->AskToSpawn();
        alive.push_back(Director()->CurrentEnemyCounter());
    }
    // Rows of five mobs and single elites take turns: 5, then 6, 11 and 12. The last two requests
    // add nothing, as the field then holds ten mobs and two elites.
    ASSERT_THAT(alive, ElementsAre(5, 6, 11, 12, 12, 12));

    std::vector<float> row;
    row.reserve(5);
    // Measured from the nest, so the row reads as offsets: the first mob at the nest itself, the
    // others 2 apart, left and right by turns.
    for (int i = 0; i < 5; ++i) row.push_back(Director()->EnemyMobs()[i].dino->Position().x - nest->Position().x);
    EXPECT_THAT(row, ElementsAre(0, -2, 2, -4, 4));

    // This one is a mob that came in an elite group.
    Kill(Director()->EnemyElites()[0].dino->Get<UnitBase>());
    // The total counts elites along with mobs, so one death takes it from 12 to 11.
    EXPECT_EQ(Director()->CurrentEnemyCounter(), 11);
}

TEST_F(LevelTest, AHangarShowsItsInsideOnlyWhileTheHeroIsThere) {
    Play("sections: {chunk: chunks/clearing, info: survive, winObjectives: {time: 99}}");
    const Ref<Object> hangar = Spawn("{extends: props/indoor/hangar, position: [32, 0]}");
    const SpriteRenderer& front = *hangar->FindChild("Front")->Get<SpriteRenderer>();
    // The walk ends just short of the hangar's position at 32.
    ASSERT_TRUE(RunUntil([] { return Hero()->mainControll->Move(1), Hero()->Position().x > 30; }, 10));
    Hero()->mainControll->Move(0);
    // RunUntil gives false only if its condition never held, so this says that the front stayed
    // fully hidden for the whole two seconds.
    EXPECT_FALSE(RunUntil([&] { return front.color.a > 0; }, 2));

    MoveHero(8);
    // Leaves time for the front to fade back in. After that it has to stay opaque for two seconds
    // on end.
    Run(0.7f);
    EXPECT_FALSE(RunUntil([&] { return front.color.a < 1; }, 2));
}

TEST_F(LevelTest, ACrateTakesTheStackAboveItAlongButNotItsNeighbour) {
    Play("sections: {chunk: chunks/clearing, info: survive, winObjectives: {time: 99}}");
    std::vector<Ref<UnitBase>> crates;
    // Three crates stand on one another at x = 30, each 1.6 above the last, and the fourth stands
    // on the ground beside them.
    for (const char* place : {"30, 0", "30, 1.6", "30, 3.2", "32, 0"}) {
        crates.push_back(Spawn<UnitBase>(fmt::format("{{extends: props/street/crate, position: [{}]}}", place)));
    }
    Frame();
    // Switched off and on, as the crates of a section that opens later are, it still strikes the stack once.
    crates[0]->Owner()->SetActive(false);
    crates[0]->Owner()->SetActive(true);
    int blows = 0;
    // Counts the blows on the crate directly above the one to be broken.
    crates[1]->OnDecreaseHp.Add(crates[1].TryGet(), [&](const Hit&, Ref<Object>) { ++blows; });
    Kill(crates[0]);
    // The third crate goes as well, so the fall is handed on up the stack and does not stop at the
    // first neighbour above.
    EXPECT_FALSE(crates[1]->isAlive || crates[2]->isAlive);
    EXPECT_TRUE(crates[3]->isAlive);
    // If being switched on again made the crate strike twice, this would be 2.
    EXPECT_EQ(blows, 1);
}

// A loose rock comes to rest on the ground, and so does the same rock when the pool sends it down again.
TEST_F(LevelTest, ALooseRockSettlesOnTheGroundEachTimeItFalls) {
    Play("sections: {chunk: chunks/clearing, info: survive, winObjectives: {time: 99}}");
    const Ref<Object> rock = Spawn("{extends: effects/pooled/props/loose_rock, position: [30, 8]}");
    for (const float x : {30.f, 40.f}) {
        SCOPED_TRACE(x);
        // Off, moved and on again is how a pooled object comes back, so the second round repeats
        // the fall with a used rock.
        rock->SetActive(false);
        rock->SetPosition(Vec2(x, 8));
        rock->SetActive(true);
        // The collider must come on within three seconds. The second after that gives a rock that
        // found no ground time to drop below -1.
        EXPECT_TRUE(RunUntil([&] { return rock->Get<Collider>()->IsEnabled(); }, 3));
        Run(1);
        EXPECT_GT(rock->Position().y, -1) << "fell through the ground";
    }
}

// The backdrops' layers are tuned for a stage 23 high, where each follows the camera's rise at twice its tuned level;
// on a taller stage each follows less, so that the whole height stays covered.
TEST_F(LevelTest, TheBackdropsFollowTheCameraLessOnATallerStage) {
    // Each number is how far a layer rises when the camera goes up by 10, from the clouds to the
    // nearest layer. A rise of 9 means that the layer follows at 0.9 of the camera's pace, and 8.1
    // at 0.81.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"chunks/clearing", {9, 9, 7, 5.5f, 3.5f}},         // 23 high
        {"chunks/canopy", {8.1f, 8.1f, 6.3f, 4.9f, 3.1f}},  // 29 high
    };
    for (const auto& [chunk, rises] : cases) {
        Relaunch();
        Play(fmt::format("sections: {{chunk: {}, info: survive, winObjectives: {{time: 99}}}}", chunk));
        Run(1);
        const Ref<Object> rig = Scenes::Find("Main Rig");
        // Switched off, or the camera's own behaviour could move the rig away from the height set
        // by hand below.
        rig->Get<CameraBehavior>()->SetEnabled(false);
        std::vector<Ref<Object>> layers;
        std::vector<float> heights;
        for (const char* name : {"Clouds", "Rays", "Far", "Mid", "Near"}) {
            layers.push_back(Scenes::Find("Main Backdrop")->FindChild(name));
            heights.push_back(layers.back()->Position().y);
        }
        rig->SetPosition(rig->Position() + Vec3(0, 10, 0));
        Frame();
        // Turns the heights noted before the move into the rise since then.
        for (std::size_t i = 0; i < layers.size(); ++i) heights[i] = layers[i]->Position().y - heights[i];
        EXPECT_THAT(heights, testing::Pointwise(testing::FloatNear(0.01f), rises)) << chunk;
    }
}

TEST_F(LevelTest, AStageThatWouldStallIsRefused) {
    // The first section asks for a line to be crossed although another follows it. The second puts
    // Time ahead of SpecificUnit and names three dens to defeat.
    AddContent("test/bad", R"(
type: StageData
enemyTypes: Carnivore
sections:
  - {chunk: chunks/long_run, winObjectives: {condition: GoAcrossLine}}
  - chunk: chunks/duel_ring
    useSpawner: true
    spawnerSetDatas: stage/spawns/nippers
    winObjectives: [{condition: Time}, {condition: SpecificUnit}]
    unitToDefeat: [stage/nests/den, stage/nests/den, stage/nests/den]
)");
    // Check gathers its complaints in a list instead of stopping at the first, so one stage can
    // show all four. ElementsAre also pins their order and that there is no fifth.
    Problems problems;
    Content::Load<StageData>("test/bad")->Check(problems);
    EXPECT_THAT(problems.found, ElementsAre(HasSubstr("last section"), HasSubstr("come first"),
                                            HasSubstr("3 BuildingToDestroy"), HasSubstr("1 nest")));
}

TEST_F(LevelTest, ASpawnEntryIsRefusedUnlessItNamesAFighterAndATag) {
    // A null refusal marks the entry that has to pass.
    const std::pair<const char*, const char*> cases[] = {
        {"unitPrefab: props/street/crate, unitTag: data/tags/carnivore", "unitPrefab must be a fighter"},
        {"unitPrefab: enemies/nipper", "needs a unitTag"},
        {"unitPrefab: enemies/nipper, unitTag: data/tags/carnivore", nullptr},
    };
    for (const auto& [fields, refusal] : cases) {
        AddContent("test/entry", fmt::format("{{type: UnitSpawnData, {}}}", fields));
        // Each case stores its entry under the same name, and the relaunch comes before the load
        // so that the case starts afresh with its own text.
        Relaunch();
        Problems problems;
        Content::Load<UnitSpawnData>("test/entry")->Check(problems);
        if (refusal) {
            // A single matcher also demands that nothing else is complained of.
            EXPECT_THAT(problems.found, ElementsAre(HasSubstr(refusal))) << fields;
        } else {
            EXPECT_THAT(problems.found, testing::IsEmpty()) << fields;
        }
    }
}

// Each difficulty draws the groups of a few tiers: the harder, the higher.
TEST_F(LevelTest, EachDifficultyDrawsItsOwnTiersOfGroups) {
    std::string groups;
    for (int tier = 0; tier <= 5; ++tier) {
        // Each tier gets a prefab of its own, so the name of a drawn unit tells its tier.
        AddContent(fmt::format("test/tier{}", tier), "extends: enemies/nipper");
        AddContent(fmt::format("test/mob{}", tier),
                   fmt::format("{{type: UnitSpawnData, unitPrefab: test/tier{}, unitTag: data/tags/carnivore}}", tier));
        // Doubled braces come out as single ones in fmt, so tier 2 gives "{tier: 2, addToQueue: 9,
        // spawnDatas: test/mob2}".
        groups += fmt::format("  - {{tier: {}, addToQueue: 9, spawnDatas: test/mob{}}}\n", tier, tier);
    }
    AddContent("test/pack", "type: SpawnerPackData\nspawnerGroupData:\n" + groups);
    // The ranges overlap: tier 3 is drawn by all but Easy, and tier 0 by Easy alone.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Easy", {"tier0", "tier1", "tier2"}},
        {"Medium", {"tier1", "tier2", "tier3", "tier4"}},
        {"Hard", {"tier2", "tier3", "tier4", "tier5"}},
        {"Ultra", {"tier3", "tier4", "tier5"}},
    };
    for (const auto& [difficulty, tiers] : cases) {
        Relaunch();
        Build(fmt::format(R"(
difficultyCampaign: {}
enemyTypes: Carnivore
sections: {{chunk: chunks/clearing, useSpawner: true, spawnerSetDatas: test/pack, winObjectives: {{time: 99}}}}
)",
                          difficulty));
        std::vector<std::string> drawn;
        // The pools can be read as soon as the stage is built, so no fight has to start.
        const Ref<SpawnerController> director = StageGenerator::Instance()->sections.at(0)->Get<SpawnerController>();
        for (const Ref<Object>& unit : director->UnitsInPools()) drawn.push_back(unit->Name());
        // Sorted because the order of the pools does not matter here. Comparing whole lists also
        // catches a unit that is pooled twice.
        std::ranges::sort(drawn);
        EXPECT_EQ(drawn, tiers) << difficulty;
    }
}

TEST_F(LevelTest, EveryKindOfEnemyIsUnpackedBehindTheCurtainBeforeTheFight) {
    QuickMatch([this] { Frame(); }).Play("campaigns/rampage/stage_7", kHero);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->isGameReady; }, 5));
    // Draws the scene once before the count is noted, so what is already on screen does not weigh
    // on the comparison.
    Screen::Capture();
    const std::int64_t unpacked = Screen::Stats().atlasUnpacks;

    const std::vector<Ref<Object>> kinds = Director()->UnitsInPools();
    // Guards against an empty or short list, with which the check below would prove little.
    ASSERT_GE(kinds.size(), 5U);
    // Each kind is put right beside the hero so that it is drawn in the next capture.
    for (const Ref<Object>& kind : kinds) Instantiate(kind, Hero()->Position() + Vec3(3, 0, 0));
    Frame();
    Screen::Capture();
    // An unchanged count means that drawing these kinds needed no further unpacking in the middle
    // of the fight.
    EXPECT_EQ(Screen::Stats().atlasUnpacks, unpacked);
}

// No unit carries the chicks that the pterosaur's swarm hatches: its skill brings them on.
TEST_F(LevelTest, WhatTheSkillsOfABossBringOnIsUnpackedBehindTheCurtainToo) {
    QuickMatch([this] { Frame(); }).Play("campaigns/titan/stage_8", kHero);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->isGameReady; }, 5));
    Screen::Capture();
    const std::int64_t unpacked = Screen::Stats().atlasUnpacks;

    Instantiate(Content::Load<Object>("effects/pooled/pterosaur/swarm_chick"), Hero()->Position() + Vec3(3, 2, 0));
    // Captures every one of 60 frames, so that pictures shown only later in the chick's life are
    // drawn too.
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        Screen::Capture();
    }
    EXPECT_EQ(Screen::Stats().atlasUnpacks, unpacked);
}

// A section begins once its caption has been read: while it shows nobody moves, and it goes as the fight starts.
TEST_F(LevelTest, NoOneFightsWhileTheCaptionOfASectionShows) {
    QuickMatch([this] { Frame(); }).Play("campaigns/rampage/stage_1", kHero);
    ASSERT_TRUE(RunUntil([] { return !journey::FindAll("Hunt 6 Dinos").empty(); }, 5));
    int framesShown = 0;
    // The cap of 600 frames ends the loop if the caption never goes.
    while (!journey::FindAll("Hunt 6 Dinos").empty() && framesShown < 600) {
        EXPECT_FALSE(GameManager::Instance()->isGameReady);
        Frame();
        ++framesShown;
    }
    // A caption that merely flashed by would pass the loop, so it also has to last for more than
    // 60 frames.
    EXPECT_GT(framesShown, 60);
    // Checked with no frame in between: the game is ready as soon as the caption is gone.
    EXPECT_TRUE(GameManager::Instance()->isGameReady);
}

// Each escape of the campaigns is a race to a line: "GO!" shows as it starts, and the escape's own music plays.
TEST_F(LevelTest, EveryEscapeOfTheCampaignsSaysGoAndHasItsOwnMusic) {
    for (const char* path : {"campaigns/rampage/stage_7", "campaigns/hunter/stage_7", "campaigns/gaia/stage_9",
                             "campaigns/titan/stage_7", "campaigns/dominator/stage_1"}) {
        SCOPED_TRACE(path);
        Relaunch();
        // The escape alone, which begins as it would after the walk into it.
        std::vector<Ref<SectionData>>& sections = Content::Load<StageData>(path)->sections;
        // Drops all but the last section, the escape; the stage must have at least one for this to
        // be valid.
        sections.erase(sections.begin(), sections.end() - 1);
        QuickMatch([this] { Frame(); }).Play(path, kHero);
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->isGameReady; }, 5));
        EXPECT_FALSE(journey::FindAll("GO!").empty());
        EXPECT_EQ(BGMManager::Instance()->source->clip.Name(), "music/boss");
    }
}

// The camp of Trappers' Trail gets no reinforcements and asks for two fewer than it posts, so none may stay at a post
// that the hero has gone by.
TEST_F(LevelTest, ThePostsOfTheTrappersCampComeForAHeroWhoHasGoneBy) {
    constexpr const char* kTrail = "campaigns/hunter/stage_5";
    std::vector<Ref<SectionData>>& sections = Content::Load<StageData>(kTrail)->sections;
    sections.erase(sections.begin());  // the camp alone
    QuickMatch([this] { Frame(); }).Play(kTrail, kHero);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->isGameReady; }, 5));
    Hero()->isInvicible = true;
    // Puts the hero 2 short of the section's right camera limit, with the posts behind.
    MoveHero(StageGenerator::Instance()->GetLevel()->stagesCamPosXLimit.at(0).y - 2);

    Run(60);
    std::vector<Ref<UnitBase>> posted = Living(Faction::Enemy);
    // Keeps only the living enemies that have a main controller, so others, such as nests, are not
    // counted as soldiers.
    std::erase_if(posted, [](Ref<UnitBase> unit) { return !unit->Owner()->Get<CharacterMainController>(); });
    // All 18 must still be alive, so that a soldier who died on the way cannot hide one who stayed
    // behind.
    EXPECT_EQ(posted.size(), 18U);
    for (const Ref<UnitBase>& soldier : posted) {
        // The bound is one-sided: a soldier who has run past the hero gives a negative distance
        // and passes.
        EXPECT_LT(Hero()->Position().x - soldier->Position().x, 30)
            << soldier->Owner()->Name() << " stays at " << soldier->Position().x;
    }
}

}  // namespace
}  // namespace tt
