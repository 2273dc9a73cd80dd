// What some kits promise beyond hurting a foe who stands still.
#include "characters/fighters/character_base.h"
#include "characters/fighters/character_skill.h"
#include "characters/fighters/presentation/character_visual.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "match/pause_manager.h"
#include "skills/actions/action_controller.h"
#include "support/arena_test.h"

namespace tt {
namespace {

// Fixture for tests that pit one hero against one tyrannosaur. FaceOff sets hero and foe, and
// StrikeHero and Dealt read both, so they have no meaning before it has run. Tests that need
// another layout set the two fields themselves.
class KitTraitsTest : public ArenaTest {
protected:
    // The foe stands at 0.1 and the hero to its left, so FaceOff("ankylosaur", 6) puts him at -6
    // with 6.1 units between them.
    void FaceOff(const std::string& name, float distance) {
        hero = Place("fighters/" + name + "/" + name, -distance);
        foe = Place(kRex, 0.1f, Faction::Enemy);
    }

    // The blow is handed over by Strike and not played as an attack, so it lands at the moment the
    // test picks, whatever the distance.
    void StrikeHero(float amount, float stagger = 0) {
        Hit hit;
        hit.amount = amount;
        hit.staggerGive = stagger;
        Strike(foe, hero, hit);
    }

    /// In multiples of the hero's damage.
    float Dealt() const { return HealthLost(foe) / hero->charBase->BaseDamage(); }

    Fighter hero, foe;
};

// The blow of 200 comes 0.3 seconds into the skill, when the shell must already be up. It has to
// cost the hero nothing and the foe more than three times the hero's base damage.
TEST_F(KitTraitsTest, TheAnkylosaurRepaysWhatItsShellStopped) {
    FaceOff("ankylosaur", 6);
    // Cooldown cleared, one frame, then the queued action: this starts the skill and hands control
    // straight back, so the test can act while it runs.
    hero->skill->cdSkillD = 0;
    Frame();
    hero->actionQueue = QueuedAction::kSkillD;
    Run(0.3f);
    StrikeHero(200);
    Run(2);
    EXPECT_EQ(HealthLost(hero), 0);
    EXPECT_GT(Dealt(), 3);
}

// Both blows deal 1 and differ only in stagger. The first gives 60 and must leave the armour
// whole; the second gives 200 and must break it, which alone may hurt the foe.
TEST_F(KitTraitsTest, TheAnkylosaursArmourThrowsShardsOnlyWhenItBreaks) {
    FaceOff("ankylosaur", 7);
    StrikeHero(1, 60);
    Run(0.5f);
    EXPECT_EQ(Dealt(), 0);
    StrikeHero(1, 200);
    Run(0.5f);
    EXPECT_GT(Dealt(), 0);
}

// The mate is run by the computer and has five seconds in which to pounce by itself, which it must
// not do. Once the hero pounces it has half a second to follow.
TEST_F(KitTraitsTest, ThePackPouncesWithTheRaptorAndOnlyThen) {
    FaceOff("raptor", 8);
    const Fighter mate = PlaceComputer("fighters/raptor/packmate", -14, Faction::Player, Difficulty::Ultra);
    const auto isPouncing = [&] { return StateOf(mate) == "skill-a"; };
    EXPECT_FALSE(RunUntil(isPouncing, 5));

    // Waits for one whole attack of the mate to begin and end, so that it is not in the middle of
    // a blow when the hero's pounce calls it.
    ASSERT_TRUE(RunUntil([&] { return mate->stats->isAttacking; }, 3));
    ASSERT_TRUE(RunUntil([&] { return !mate->stats->isAttacking; }, 3));
    hero->skill->cdSkillA = 0;
    Frame();
    hero->actionQueue = QueuedAction::kSkillA;
    EXPECT_TRUE(RunUntil(isPouncing, 0.5f));
}

// From -24 the bites fall short, and the exact comparison also shows that the wound does not close
// by itself. Moved 14 units to -10, the same skill must win back more than 10 health.
TEST_F(KitTraitsTest, TheGiantHealsOnlyByBitesThatLand) {
    FaceOff("giant", 24);
    StrikeHero(300);
    const float wound = HealthLost(hero);
    PlaySkill(hero, WhichSkill::SkillD);
    Run(3);
    EXPECT_EQ(HealthLost(hero), wound);

    hero->Owner()->Translate({14, 0, 0});
    PlaySkill(hero, WhichSkill::SkillD);
    Run(3);
    EXPECT_LT(HealthLost(hero), wound - 10);
}

// One point of damage from 12.1 units away is enough to set it off. The hero is given no action,
// so whatever hurts the foe is the passive's answer.
TEST_F(KitTraitsTest, TheStormBeastAnswersADistantAttacker) {
    FaceOff("storm_beast", 12);
    StrikeHero(1);
    Run(0.5f);
    EXPECT_GT(Dealt(), 0);
}

// The same skill is measured without the brood and with it. With it, the foe must lose more than
// one extra base damage.
TEST_F(KitTraitsTest, ThePterosaursBroodJoinsItsSkills) {
    FaceOff("pterosaur", 8);
    PlaySkill(hero, WhichSkill::SkillA);
    Run(2);
    const float alone = Dealt();

    PlaySkill(hero, WhichSkill::SkillU);
    Run(2);
    // Read after the summoning skill has had its two seconds, so that damage from the summoning is
    // not counted as the brood's help.
    const float before = Dealt();
    PlaySkill(hero, WhichSkill::SkillA);
    Run(2);
    EXPECT_GT(Dealt() - before, alone + 1);
}

TEST_F(KitTraitsTest, TheRaptorVanishesWhileHeDartsThroughAndShowsAgain) {
    FaceOff("raptor", 6);
    const Ref<SpriteRenderer> hide = hero->charVisual->CharacterVisualObject()->GetInChildren<SpriteRenderer>();
    hero->skill->cdSkillD = 0;
    Frame();
    hero->actionQueue = QueuedAction::kSkillD;
    float faintest = 1;
    // The alpha is sampled at each frame and the lowest kept, since the raptor may be faint for
    // only a few of them.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        faintest = std::min(faintest, hide->color.a);
    }
    EXPECT_LT(faintest, 0.1f);
    Run(1);
    EXPECT_EQ(hide->color.a, 1);
    EXPECT_GT(Dealt(), 0) << "the cut still lands";
}

// The tremor is run by name, without the combo that leads to it. One foe stands 6 units off and
// takes 0.6 of the current damage; the other, 15 units off, takes none.
TEST_F(KitTraitsTest, TheTyrantsLastBiteShakesTheGroundAround) {
    hero = Place(kRex, -10);
    const Fighter near = Place(kRex, -4, Faction::Enemy);
    const Fighter far = Place(kRex, 5, Faction::Enemy);
    Run(0.5f);
    hero->Get<ActionController>()->ExecuteAction("Tremor");
    Run(0.5f);
    EXPECT_NEAR(HealthLost(near), 0.6f * hero->charBase->CurrentDamage(), 1);
    EXPECT_EQ(HealthLost(far), 0);
}

TEST_F(KitTraitsTest, TheSauropodsSwellShakesGritOffTheLedgesInView) {
    // Counts only active dust among the root objects, so dust that has been switched off does not
    // add to it.
    const auto grit = [] {
        return std::ranges::count_if(
            Scenes::Roots(), [](const Ref<Object>& each) { return each->Name() == "ledge_dust" && each->IsActive(); });
    };
    FaceOff("sauropod", 8);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillD));
    EXPECT_EQ(grit(), 0) << "the arena's own ledge carries no tag";
    const float ledgeX = hero->Position().x + 5;
    Spawn(fmt::format("{{extends: stage/ground/platform, position: [{}, 6]}}", ledgeX));
    const Fighter perched = Place(kRex, ledgeX, Faction::Enemy);
    // Set above the ledge, which lies at 6, so that it drops onto it during the next two seconds.
    perched->Owner()->SetPosition(Vec2(ledgeX, 9));
    Run(2);
    ASSERT_GT(FeetY(perched), 5) << "it stands on the ledge";
    const float before = HealthLost(perched);
    hero->skill->cdSkillD = 0;
    Frame();
    hero->actionQueue = QueuedAction::kSkillD;
    ASSERT_TRUE(RunUntil([&] { return grit() > 0; }, 2));
    EXPECT_EQ(grit(), 1);
    Run(0.2f);
    EXPECT_NEAR(HealthLost(perched) - before, 0.5f * hero->charBase->CurrentDamage(), 1) << "the foe on it is jolted";
}

TEST_F(KitTraitsTest, TheStormBeastWhirlsRoundToShootAFoeBehindHim) {
    hero = Place("fighters/storm_beast/storm_beast", 0);
    foe = Place(kRex, -9, Faction::Enemy);
    Run(0.5f);
    ASSERT_TRUE(hero->stats->isFacingRight);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillA));
    EXPECT_FALSE(hero->stats->isFacingRight);
    EXPECT_GT(Dealt(), 1);
}

// The pause and the ultimate end at different times. The game is frozen first, then runs on while
// he is still invulnerable, and both flags must clear once the skill is over.
TEST_F(KitTraitsTest, TheDomeheadsUltimateReleasesTheGameAndKeepsHimUnhurtUntilItEnds) {
    const Ref<PauseManager> pause = Spawn<PauseManager>("PauseManager: {isMenuScene: true}");
    FaceOff("domehead", 8);

    hero->skill->energySkillU = CharacterSkill::kFullEnergy;
    Frame();
    hero->actionQueue = QueuedAction::kSkillU;
    Frame();
    EXPECT_TRUE(pause->IsGamePaused());
    EXPECT_EQ(Dealt(), 0);
    ASSERT_TRUE(RunUntil([&] { return !pause->IsGamePaused(); }, 2)) << "the clip lets the game go on";
    Frame();
    EXPECT_TRUE(hero->stats->isUltimate) << "and keeps him in his ultimate";
    EXPECT_TRUE(hero->unitBase->isFullInvulnerable);
    ASSERT_TRUE(RunUntil([&] { return !hero->stats->isUsingSkill; }, 5));
    EXPECT_FALSE(hero->stats->isUltimate);
    EXPECT_FALSE(hero->unitBase->isFullInvulnerable);
    EXPECT_GT(Dealt(), 6);
}

TEST_F(KitTraitsTest, ThePterosaurHangsAloftToHurlGustsThroughTheFoesBelow) {
    FaceOff("pterosaur", 8);
    Run(0.5f);
    ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillA));
    EXPECT_GT(Dealt(), 1) << "on the ground, her blades";
    Run(1.5f);
    // Placed only after the skill on the ground has been played, so its lost health starts at zero
    // and needs no earlier reading to subtract.
    const Fighter behind = Place(kRex, 1.2f, Faction::Enemy);
    Run(0.5f);

    const float before = HealthLost(foe);
    hero->Owner()->SetPosition(Vec2(hero->Position().x, 9));
    Frame();
    ASSERT_FALSE(hero->stats->onGround);
    hero->skill->cdSkillA = 0;
    Frame();
    hero->actionQueue = QueuedAction::kSkillA;
    // A kinematic body does not fall under gravity, so its type tells that she hangs; the height
    // is then checked as well.
    ASSERT_TRUE(RunUntil([&] { return hero->rb->Type() == BodyType::Kinematic; }, 0.5f)) << "aloft, she hangs";
    const float height = hero->Position().y;
    Run(0.3f);
    EXPECT_NEAR(hero->Position().y, height, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return hero->CekStatusCanUse(SkillType::Move); }, 3));
    EXPECT_EQ(hero->rb->Type(), BodyType::Dynamic) << "and flies on when the skill ends";
    Run(1.5f);
    const float gust = 1.3f * hero->charBase->CurrentDamage();
    // Two gusts of 1.3 times the damage are due. The margin is 0.3 of one gust, so a missing or a
    // doubled strike fails.
    EXPECT_NEAR(HealthLost(foe) - before, 2 * gust, gust * 0.3f) << "each gust strikes her foe once";
    EXPECT_NEAR(HealthLost(behind), 2 * gust, gust * 0.3f) << "and the one at its back, through it";
}

// Death cuts the skill short while the body is kinematic. It must become dynamic again, or she
// would stay at the height where she died.
TEST_F(KitTraitsTest, ThePterosaurFallsWhenKilledWhileSheHangs) {
    FaceOff("pterosaur", 8);
    Run(0.5f);
    hero->Owner()->SetPosition(Vec2(hero->Position().x, 9));
    Frame();
    hero->skill->cdSkillA = 0;
    Frame();
    hero->actionQueue = QueuedAction::kSkillA;
    ASSERT_TRUE(RunUntil([&] { return hero->rb->Type() == BodyType::Kinematic; }, 0.5f));
    hero->unitBase->ReceiveInstantDamage(1e6f);
    Run(2);
    EXPECT_FALSE(hero->unitBase->isAlive);
    EXPECT_EQ(hero->rb->Type(), BodyType::Dynamic);
    EXPECT_LT(FeetY(hero), 1) << "she does not hang dead in the air";
}

}  // namespace
}  // namespace tt
