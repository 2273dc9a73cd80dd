/*
 * Pits the shipped enemies against a hero in the arena, first with the same two tests for each row
 * of a table and then with single tests for special traits such as thorns, shields, grenades and
 * crowds. Enemies from PlaceEnemy or PlaceComputer act on their own, while those from Place wait
 * until a test plays a move or strikes them. Most checks compare health lost over simulated time.
 */
#include "characters/ai/character_ai.h"
#include "characters/ai/character_ai_data.h"
#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "engine/render/sprite_renderer.h"
#include "support/arena_test.h"

namespace tt {
namespace {

class EnemyTest : public ArenaTest {
protected:
    // Gives the enemy a brain of medium difficulty. Tests that need it to hold still call Place
    // instead.
    Fighter PlaceEnemy(const std::string& name, float x) {
        return PlaceComputer("enemies/" + name, x, Faction::Enemy, Difficulty::Medium);
    }
};

struct Enemy {
    const char* name;
    float skillDistance = 0;  ///< From which its skill must reach the hero; 0 if it has none.
};

// Joins the arena helpers with a table row, so each TEST_P below runs once per enemy in kEnemies.
class EachEnemy : public EnemyTest, public testing::WithParamInterface<Enemy> {};

TEST_P(EachEnemy, FindsAndHurtsAHeroFromEitherSideAndCanBeKilled) {
    constexpr float kShortestWarning = 0.3f;
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0 ? "from the right" : "from the left");
        // The two start 22 apart on either side of 5: hero at -3 and enemy at 19, then hero at 13
        // and enemy at -9.
        const Fighter hero = Place(kRex, 5 - 8 * side);
        const Fighter enemy = PlaceEnemy(GetParam().name, 5 + 14 * side);

        const auto isAttacking = [&] { return enemy->stats->isAttacking || enemy->stats->isUsingSkill; };
        ASSERT_TRUE(RunUntil(isAttacking, 12)) << "never attacks";
        // The attack is already under way here, so harm within this time would mean a blow that a
        // player cannot see coming.
        Run(kShortestWarning);
        EXPECT_EQ(HealthLost(hero), 0) << "gives no warning";
        EXPECT_EQ(enemy->Owner()->Scale().x, -side) << "looks away";
        ASSERT_TRUE(RunUntil([&] { return HealthLost(hero) > 0; }, 6)) << "misses";
        Run(2);
        // Read only after two seconds, so that late hits of the first attack are not taken for a
        // second one.
        const float lost = HealthLost(hero);
        EXPECT_TRUE(RunUntil([&] { return HealthLost(hero) > lost; }, 12)) << "attacks only once";

        // The hero chases it and bites.
        hero->unitBase->isInvicible = true;
        // This condition also steers: RunUntil calls it again and again, and each call moves the
        // hero or queues a bite. It must face the enemy before it bites, or the blows would go the
        // wrong way.
        const auto fight = [&] {
            if (!enemy->unitBase->isAlive) return true;
            const float gap = enemy->Position().x - hero->Position().x;
            const bool isInReach = std::abs(gap) < 6 && Sign(gap) == hero->stats->PlayerFacingToFloat();
            hero->Move(isInReach ? 0 : Sign(gap));
            if (isInReach) hero->actionQueue = QueuedAction::kNormalAttack;
            return false;
        };
        EXPECT_TRUE(RunUntil(fight, 60)) << "survives";
        Run(0.5f);
        EXPECT_EQ(StateOf(enemy), "dead");
        Run(8);  // Its last shots and mines go off.
        Destroy(hero->Owner());
    }
}

TEST_P(EachEnemy, ItsSkillReachesAHeroAndLeavesItFree) {
    const float distance = GetParam().skillDistance;
    const Fighter enemy = Place(std::string("enemies/") + GetParam().name, 10, Faction::Enemy);
    // Checked before the early return, so an enemy whose content gains or loses a skill fails
    // until its row in the table agrees.
    ASSERT_EQ(enemy->skill->isSkillAOn, distance > 0);
    if (distance == 0) return;

    const Fighter hero = Place(kRex, 10 - distance);
    EXPECT_TRUE(PlaySkill(enemy, WhichSkill::SkillA));
    EXPECT_TRUE(RunUntil([&] { return HealthLost(hero) > 0; }, 2));
    EXPECT_FALSE(enemy->unitBase->isSemiInvulnerable());
}

// A row without a number has a skillDistance of 0 and must have its skill switched off. The names
// complete the content path "enemies/".
constexpr Enemy kEnemies[] = {
    {"nipper"},         {"spitter"},         {"sailback"},       {"ravager", 10},     {"ravager_ashen", 9},
    {"frillhorn"},      {"thornback"},       {"honker", 4.5f},   {"bulwark", 10},     {"bulwark_crystal", 12},
    {"soldier_rifle"},  {"soldier_shotgun"}, {"soldier_sniper"}, {"soldier_grenade"}, {"soldier_mine"},
    {"soldier_rocket"}, {"soldier_shield"},  {"tank", 6},        {"gunship", 5},
};
// The enemy's name becomes part of the test's name, so it must be unique and keep to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, EachEnemy, testing::ValuesIn(kEnemies),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(EnemyTest, AThornbackPricksWhoeverBitesIt) {
    const Fighter hero = Place(kRex, -2);
    Place("enemies/thornback", 3, Faction::Enemy);
    PlayCombo(hero);
    // The whole combo may cost the hero 12 in all, not 12 for each bite.
    EXPECT_FLOAT_EQ(HealthLost(hero), 0.4f * 30) << "one prick, of two fifths of its damage";
}

TEST_F(EnemyTest, ABlowAfterOneThatWasCutShortBeginsTheChainAnew) {
    const Fighter hero = Place(kRex, -2);
    const Fighter bulwark = Place("enemies/bulwark", 3, Faction::Enemy);
    bulwark->stats->atkCounter = 1;  // As being freed from a jam in mid-blow leaves it, past its only step.
    PlayCombo(bulwark);
    EXPECT_GT(HealthLost(hero), 0);
}

TEST_F(EnemyTest, AShieldGuardsOnlyTheFront) {
    const Fighter soldier = Place("enemies/soldier_shield", 5, Faction::Enemy);
    Hit bite;
    bite.amount = 20;
    Strike(Place(kRex, -1), soldier, bite);
    // The shield lets 5 of 20 through. The bite from behind then lands in full, and as the loss
    // adds up the second check expects 5 + 20 = 25.
    EXPECT_FLOAT_EQ(HealthLost(soldier), 5);
    Strike(Place(kRex, 11), soldier, bite);
    EXPECT_FLOAT_EQ(HealthLost(soldier), 25);
}

// The glow over the shield flares at every blow that it stops, turns red at one that floors its bearer from behind, and
// has its own colour again at the next blow.
TEST_F(EnemyTest, AShieldFlaresAtTheBlowsThatItStopsAndReddensAtAKnockdown) {
    const Fighter soldier = Place("enemies/soldier_shield", 5, Faction::Enemy);
    const Ref<Object> glow = soldier->Owner()->FindDescendant("Glow");
    ASSERT_TRUE(glow);
    // This is a reference to the live colour, while the next line copies it. The copy must be
    // taken before the first blow, or there is nothing to compare the restored colour with.
    const Color& color = glow->Get<SpriteRenderer>()->color;
    const Color own = color;
    const Fighter front = Place(kRex, -1);
    const Fighter behind = Place(kRex, 11);
    Hit bite;
    bite.amount = 1;

    EXPECT_FALSE(glow->IsActiveSelf());
    Strike(front, soldier, bite);
    Run(0.1f);
    EXPECT_TRUE(glow->IsActiveSelf());
    Run(0.3f);
    EXPECT_FALSE(glow->IsActiveSelf());

    Hit floors = bite;
    floors.isKnockdownHit = true;
    Strike(behind, soldier, floors);
    EXPECT_EQ(color, Color(1, 0.45f, 0.3f, 1));
    ASSERT_TRUE(RunUntil([&] { return !soldier->unitBase->isKnockdown; }, 5));
    Run(0.6f);  // past the protection of getting up
    Strike(front, soldier, bite);
    EXPECT_EQ(color, own);
}

TEST_F(EnemyTest, AHeroOnALedgeIsJumpedUpToAndOneBelowDroppedOnto) {
    const Fighter hero = Place(kRex, kPlatform.x + 2);
    hero->unitBase->isInvicible = true;
    hero->Owner()->Translate({0, kPlatform.y + 0.2f, 0});
    const Fighter hunter = PlaceComputer(kRex, kPlatform.x - 2, Faction::Enemy, Difficulty::Easy);
    // It only follows, so that no leap of a fight does the climbing.
    AddContent("test/follower", "{type: CharacterAIData, hostility: 1}");
    hunter->Get<CharacterAI>()->SetAIDifficulty(Content::Load<CharacterAIData>("test/follower"));
    // The endless cooldown keeps basic attacks away, so the height gained comes from following the
    // hero alone.
    hunter->combat->currentBasicAttackCooldown = kInfinity;
    // Being on the ground is part of the condition, so passing the right height in mid-jump does
    // not count.
    const auto standsAt = [&](float height) {
        return RunUntil([&] { return hunter->stats->onGround && std::abs(FeetY(hunter) - height) < 0.2f; }, 5);
    };
    ASSERT_TRUE(standsAt(kPlatform.y));
    // The hero goes straight below the hunter, so the short way down leads through the ledge.
    hero->Owner()->SetPosition(Vec2(hunter->Position()) - Vec2(0, kPlatform.y));
    EXPECT_TRUE(standsAt(0));
    EXPECT_LT(std::abs(hunter->Position().x - kPlatform.x), 4) << "it went through the ledge, not off its end";
}

TEST_F(EnemyTest, AHeroWhoLeavesTheRingEscapesTheGrenade) {
    const Fighter hero = Place(kRex, 0);
    const Fighter soldier = PlaceEnemy("soldier_grenade", 12);
    ASSERT_TRUE(RunUntil([&] { return soldier->stats->isAction; }, 6));
    // The hero steps out for one second once the throw has begun, then waits 1.5 more so that the
    // grenade has time to go off.
    Walk(hero, -1, 1);
    Walk(hero, 0, 1.5f);
    EXPECT_EQ(HealthLost(hero), 0);
}

TEST_F(EnemyTest, ACrowdAtAWallNeitherPilesUpNorCarriesTheHero) {
    const Fighter hero = Place(kRex, kWallX - 3);
    hero->unitBase->isInvicible = true;
    // The hero is in the list as well, so being carried by the others also counts as aloft.
    std::vector<Fighter> crowd{hero};
    for (int i = 0; i < 8; ++i) crowd.push_back(PlaceEnemy(i % 2 ? "nipper" : "frillhorn", 20 - 2.5f * i));
    const auto isAnyoneAloft = [&] { return std::ranges::any_of(crowd, [](Fighter one) { return FeetY(one) > 1; }); };
    EXPECT_FALSE(RunUntil(isAnyoneAloft, 10));

    hero->Owner()->SetPosition(Vec2(kWallX - 7, 8));
    // The hero itself is in the air after the move, so it gets time to land before anyone aloft
    // counts as a failure.
    Run(1.5f);
    EXPECT_FALSE(RunUntil(isAnyoneAloft, 3)) << "after dropping onto their backs";
    for (const Fighter& one : crowd) EXPECT_LT(one->Position().x, kWallX) << "squeezed into the wall";
}

TEST_F(EnemyTest, TheCalfIsHuntedAndNeverFightsBack) {
    const Fighter calf = PlaceComputer("enemies/calf", 0, Faction::Player, Difficulty::Medium);
    const Fighter nipper = PlaceEnemy("nipper", 15);
    Run(12);
    EXPECT_GT(HealthLost(calf), 0);
    EXPECT_EQ(HealthLost(nipper), 0);
    // Having no target even with a foe close by is what keeps the calf from fighting.
    EXPECT_FALSE(calf->Get<CharacterAI>()->Target().NearestUnit());
}

}  // namespace
}  // namespace tt
