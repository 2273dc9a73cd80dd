/*
 * Launches projectiles and areas at plain units and checks what strikes, how hard, in what order
 * and when the object ends. The fixture's dummies write each hit into a shared log, and HandOver
 * gives an object the faction, layers and hit that a fighter would otherwise supply. Animation
 * events are often triggered by hand, so a strike can be timed without playing its clip. An object
 * counts as ended when it is switched off, and several tests switch it on again to see that
 * nothing of its former use is left. Tests that launch more than once empty the log or destroy
 * what they placed in between.
 */
#include "characters/units/unit_base.h"
#include "core/effect_pooler.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "skills/projectiles/areas/damaging_aoe.h"
#include "skills/projectiles/bullets/ballistics.h"
#include "skills/projectiles/bullets/bullet_arc.h"
#include "skills/projectiles/bullets/bullet_mine.h"
#include "skills/projectiles/bullets/bullet_splash.h"
#include "skills/projectiles/flyers/baby_ptera.h"
#include "skills/projectiles/flyers/boomerang.h"
#include "skills/projectiles/flyers/slash.h"
#include "skills/projectiles/rocks/debris_strike.h"
#include "skills/projectiles/rocks/drop_rock_missile.h"
#include "skills/projectiles/rocks/rock_mountain.h"
#include "skills/projectiles/visuals/effect_add_ons.h"
#include "skills/projectiles/visuals/object_animation_event.h"
#include "skills/projectiles/visuals/object_toggler.h"
#include "skills/projectiles/visuals/object_visual_animation_lerp_hit_disable.h"
#include "support/world_test.h"

namespace tt {
namespace {

using testing::ElementsAre;

class ProjectilesTest : public WorldTest {
protected:
    // The floor is 2 high and centred at -2, so its top is at -1 and a dummy 2 units tall at
    // height 0 stands just on it. The shared shot has no gravity and a trigger for a collider, so
    // it flies level and passes through what it touches unless its own code ends it.
    ProjectilesTest() {
        Spawn("{layer: Ground, position: [0, -2], BoxCollider: {size: [200, 2]}}");
        AddContent("test/shot", "{layer: Projectile, Body: {gravityScale: 0}, CircleCollider: {trigger: true}}");
    }

    /// A unit that stands still and writes down what it is dealt. It then spoils the hit, as a block would.
    Ref<UnitBase> Dummy(float x, const std::string& side = "Enemy") {
        // The side names both the layer and the faction, so the two cannot disagree. The collider
        // is a trigger and does not block a shot.
        const auto unit = Spawn<UnitBase>(
            fmt::format("{{layer: {0}, position: [{1}, 0], BoxCollider: {{size: [1, 2], trigger: true}},"
                        " UnitBase: {{unitFaction: {0}, unitData: {{HP: 1000}}}}}}",
                        side, x));
        // The hit arrives by reference and is logged before its amount is set to zero. A
        // projectile that passes one and the same hit on to its next target would therefore deal
        // that one 0, and the test would see it.
        unit->OnTakeHit.Add(&*unit, [this, x](Hit& hit, Ref<Object>) {
            dealt.emplace_back(x, hit.amount);
            hits.push_back(hit);
            hit.amount = 0;
        });
        return unit;
    }

    // The object is spawned first and handed over afterwards, so the values from HandOver replace
    // whatever the content set for faction, layers and hit.
    template <class T>
    Ref<T> Shot(const std::string& components) {
        const Ref<T> shot = Spawn<T>("{extends: test/shot, " + components + "}");
        HandOver(*shot, Faction::Player);
        return shot;
    }

    // Both layers are targeted, so it is the faction option alone that spares the shooter's side.
    // The force points right; a test that finds it negative knows that the projectile turned it
    // round.
    template <class T>
    void HandOver(T& object, Faction side) {
        object.SetSpawnerFaction(side);
        object.SetTargetLayer(LayerMask::Of({"Player", "Enemy"}));
        object.SetIsUsingTag(true);
        object.targetFactionOption = TargetFactionOption::DifferentFaction;
        object.hit = {.hitSource = owner, .amount = 10, .force = {5, 0}};
    }

    // Stands for the thrower and is named as the source of the hits. It is made before the
    // constructor's body runs.
    Ref<Object> owner = Object::Create("Owner");
    std::vector<std::pair<float, float>> dealt;  ///< Where the target stands, and the amount.
    std::vector<Hit> hits;
};

auto Dealt(float x, float amount) { return testing::Pair(x, amount); }

// At speed 20 a second of flight carries each shot past 9. The unit at 6 is on the shooter's side
// and must be passed over, and the second foe must still get the full 10 although the first
// spoiled its hit.
TEST_F(ProjectilesTest, WhatPassesThroughStrikesEachFoeOnceAndInFull) {
    Dummy(3);
    Dummy(6, "Player");
    Dummy(9);
    const std::function<void()> launches[] = {
        [&] { Shot<Bullet>("Bullet_Piercing: {speed: 20}")->Launch(1, {}); },
        [&] {
            Shot<Bullet_DirectionalPiercing>("Bullet_DirectionalPiercing: {speed: 20}")->DirectionalLaunch({1, 0});
        },
        [&] { Shot<Slash_WithHit>("Slash_WithHit: {speed: 20}")->Launch(1); },
    };
    for (const auto& launch : launches) {
        launch();
        Run(1);
        // Takes the log and leaves it empty, so that the next launch is judged by its own strikes.
        EXPECT_THAT(std::exchange(dealt, {}), ElementsAre(Dealt(3, 10), Dealt(9, 10)));
    }
}

// The first throw covers 10 units at 7.5 a second, which takes 1.33 seconds. To be level again
// after that with an upward speed of 20.01, it needs a gravity of about 30, and the second case
// gives the same. The last two have no arc to solve and expect a small hop and no speed at all.
TEST_F(ProjectilesTest, ThrowsFollowTheWorkedArcs) {
    const std::tuple<Vec2, float, Vec2> cases[] = {
        {{10, 0}, 0, {7.5f, 20.01f}}, {{-10, 0}, 30, {-13.5f, 11.11f}}, {{10, 0}, 80, {0, 2}}, {{0, 5}, 0, {0, 0}}};
    for (const auto& [target, limit, velocity] : cases) {
        EXPECT_LT(distance(ThrowVelocity({}, target, limit), velocity), 0.01f) << target.x << " " << limit;
    }
}

// The shell comes down at 10 and its radius of 3 reaches from 7 to 13, which takes in both
// dummies. The force of 5 must point away from the burst, so it is turned round for the one on the
// left.
TEST_F(ProjectilesTest, AnArcBurstsWhereItComesDownAndPushesBothWays) {
    Dummy(8);
    Dummy(12.5f);
    const auto shell = Shot<Bullet_Arc>("Body: {gravityScale: 1}, Bullet_Arc: {radius: 3}");
    shell->Launch(Vec3(10, 0, 0), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return !shell->Owner()->IsActive(); }, 2));
    ASSERT_THAT(dealt, ElementsAre(Dealt(8, 10), Dealt(12.5f, 10)));
    EXPECT_EQ(hits[0].force.x, -5);
    EXPECT_EQ(hits[1].force.x, 5);
}

// Without a foe the blast comes after about 3.1 seconds, and with one near after about 1.1: the
// whole difference is the waiting time of 2. The first measurement is made twice on the same mine,
// to show that the timer starts afresh at each use.
TEST_F(ProjectilesTest, AMineWaitsItsWholeTimeAtEveryUseUnlessAFoeComesNear) {
    const auto mine = Shot<Bullet_Mine>(
        "Bullet_Mine: {mineAutoExplodeTimeAmount: 2, mineSprite: $Flying, mineOnGround: $Set}, children: {Flying: {}, "
        "Set: {}}");
    // Puts the same mine back at the origin, launches it and measures until it switches itself
    // off. The limit of 10 seconds keeps a mine that does not explode from hanging the test.
    const auto secondsToBlast = [&] {
        mine->Owner()->SetActive(true);
        mine->Owner()->SetPosition(Vec2());
        mine->Launch(1, {});
        const float start = Time::Now();
        RunUntil([&] { return !mine->Owner()->IsActive(); }, 10);
        return Time::Now() - start;
    };
    EXPECT_NEAR(secondsToBlast(), 3.1f, 0.1f);
    EXPECT_NEAR(secondsToBlast(), 3.1f, 0.1f);
    Dummy(-2);
    Dummy(2);
    EXPECT_NEAR(secondsToBlast(), 1.1f, 0.1f);
    ASSERT_THAT(dealt, ElementsAre(Dealt(-2, 10), Dealt(2, 10)));
    EXPECT_TRUE(hits[0].isKnockdownHit && hits[0].force.x < 0);
}

// Both mines start at (-4, 10), above the ledge at 6, and aim at the same x. Only the height of
// the aim differs: at -1 the mine must drop through to the floor, and at 6 it must stay on the
// ledge.
TEST_F(ProjectilesTest, AMineFallsPastALedgeFarFromItsAimAndSettlesOnOneNearIt) {
    Spawn("{extends: stage/ground/platform, position: [0, 6]}");
    for (const auto& [aim, settlesAt] : {std::pair{Vec3(0.5f, -1, 0), -1.0f}, {Vec3(0.5f, 6, 0), 6.0f}}) {
        const auto mine = Shot<Bullet_Mine>(
            "Bullet_Mine: {speed: 11, mineSprite: $Flying, mineOnGround: $Set}, children: {Flying: {}, "
            "Set: {active: false}}");
        mine->Owner()->SetPosition(Vec2(-4, 10));
        mine->Launch(aim);
        const Ref<Object> set = mine->Owner()->FindChild("Set");
        // The child shown when the mine is set is switched off in the content, so its turning on
        // marks the moment of settling. The extra 0.3 seconds then shows that the mine stays
        // there.
        ASSERT_TRUE(RunUntil([&] { return set->IsActive(); }, 3)) << aim.y;
        Run(0.3f);
        EXPECT_NEAR(mine->Position().y, settlesAt, 0.6f) << aim.y;
        EXPECT_NEAR(mine->Position().x, 0.5f, 2) << aim.y;
        DestroyNow(mine->Owner());
    }
}

TEST_F(ProjectilesTest, AFlyingMineGoesOffOnAFoeWhoseHurtBoxLiesBelowItsBody) {
    const auto foe = Spawn<UnitBase>(R"(
        layer: Enemy
        position: [3, 0]
        Body: {type: Kinematic}
        UnitBase: {unitFaction: Enemy, unitData: {HP: 1000}}
        children: {Hurt Box: {layer: Enemy, BoxCollider: {size: [1, 2], trigger: true}}})");
    const auto mine =
        Shot<Bullet>("Bullet_Mine: {speed: 40, mineSprite: $A, mineOnGround: $B}, children: {A: {}, B: {}}");
    int blasts = 0;
    foe->OnTakeHit.Add(&*foe, [&] { ++blasts; });
    mine->Launch(1, {});
    Run(0.2f);
    EXPECT_EQ(blasts, 1);
    EXPECT_FALSE(mine->Owner()->IsActive());
}

// The first strike uses what the user handed over, 3 × 2 = 6. After the bullet is disabled and
// switched on again it deals 10, its hit from before. That shows both values are dropped, for a
// base damage that stayed would give 20.
TEST_F(ProjectilesTest, ATickingBulletForgetsTheHitThatItsLastUserHandedIt) {
    Dummy(0);
    const auto cloud =
        Shot<Bullet_AngleLaunch_OnTick>("HitBox: {}, Bullet_AngleLaunch_OnTick: {disableHit: true, hitBox: .}");
    cloud->SetHitStat({.hitSource = owner, .amount = 3});
    cloud->SetBaseDamage(2);
    cloud->DamageTargetsInside();
    cloud->DisableBullet();
    cloud->Owner()->SetActive(true);
    cloud->DamageTargetsInside();
    EXPECT_THAT(dealt, ElementsAre(Dealt(0, 6), Dealt(0, 10)));
}

// With a chance of 1 the rock stops on the platform, near 6, and with 0 it falls on to the floor.
// Its radius of 1 does not reach the dummies from up there, so the one blow logged is the second
// rock's, 10 × 2 = 20, and the unit on its own side is spared.
TEST_F(ProjectilesTest, AFallingRockRollsForEachSurfaceAndStrikesWhereItBreaks) {
    Spawn("{layer: Platform, position: [0, 5], BoxCollider: {size: [8, 0.5]}}");
    Dummy(1);
    Dummy(-1, "Player");
    for (const auto& [chance, height] : {std::pair(1, 6.0f), std::pair(0, -0.2f)}) {
        const auto rock = Spawn<DropRockMissile_SplashHit>(fmt::format(R"(
            position: [0, 12]
            HitBox: {{radius: 1}}
            ObjectAnimationEvent:
            ObjectVisual: {{objectAnimationEvent: ., isDisabledByAnimation: true}}
            UnscaleTimeTransformMovement:
            DropRockMissile_SplashHit: {{objectVisual: ., unscaleMovement: ., hitBox: ., groundLayer: Ground,
                                        platformLayer: Platform, popOnPlatformChance: {}}})",
                                                                       chance));
        HandOver(*rock, Faction::Player);
        rock->SetBaseDamage(2);
        Run(2);
        EXPECT_NEAR(rock->Position().y, height, 0.3f);
        // The strike waits for the clip's event, so it is triggered by hand after the height has
        // been checked.
        rock->Get<ObjectAnimationEvent>()->TriggerEvent("Hit");
    }
    EXPECT_THAT(dealt, ElementsAre(Dealt(1, 20)));
}

// The star must stop above the foe, whose box ends at 6, and above the wall, which ends at 5.5. A
// unit of its own side does not hold it, and it falls through to the floor.
TEST_F(ProjectilesTest, AFallingStarBreaksOnTheFirstFoeOrWallInItsWay) {
    // What stands across its fall, five above the floor, and the height at which it stops.
    const std::pair<std::string, float> cases[] = {
        {"{layer: Enemy, position: [0, 5], BoxCollider: {size: [1, 2], trigger: true},"
         " UnitBase: {unitFaction: Enemy, unitData: {HP: 1000}}}",
         6.8f},
        {"{layer: Player, position: [0, 5], BoxCollider: {size: [1, 2], trigger: true},"
         " UnitBase: {unitFaction: Player, unitData: {HP: 1000}}}",
         0},
        {"{layer: Solid, position: [0, 5], BoxCollider: {size: [4, 1]}}", 6.3f},
    };
    for (const auto& [across, stopsAt] : cases) {
        const Ref<Object> obstacle = Spawn(across);
        const auto star =
            Spawn<DropRockMissile_SplashHit>("{extends: effects/pooled/ridaz/star_stone, position: [0, 14]}");
        HandOver(*star, Faction::Player);
        Run(0.6f);
        EXPECT_NEAR(star->Position().y, stopsAt, 0.8f) << across;
        // Star and obstacle both go before the next case, or the next star would meet what this
        // one left.
        DestroyNow(star->Owner());
        DestroyNow(obstacle);
    }
}

// No side is handed over here, and the rock strikes every unit on its layers. Nothing is hit
// before the clip's start event; then one unit is struck in the first frame and the other in a
// later one. Each is struck once, although both stay in reach for 0.2 seconds more.
TEST_F(ProjectilesTest, DebrisStrikesOneNewUnitAFrameWhileItsClipSaysSo) {
    Dummy(-1);
    Dummy(1, "Player");
    const auto rock =
        Spawn<DebrisStrike>("{HitBox: {radius: 2}, DebrisStrike: {layerHit: [Player, Enemy], hit: {amount: 45}}}");
    Run(0.1f);
    EXPECT_TRUE(dealt.empty());
    rock->Action("HitStart");
    Frame();
    EXPECT_EQ(dealt.size(), 1U);
    Run(0.2f);
    rock->Action("HitFinish");
    Run(1.1f);
    // Compared without order, since it does not matter which of the two is struck first.
    EXPECT_THAT(dealt, testing::UnorderedElementsAre(Dealt(-1, 45), Dealt(1, 45)));
    EXPECT_FALSE(rock->Owner()->IsActive());
}

// One shot goes each way. The left one must be stopped by the door before it reaches the dummy at
// -5. The right one goes through the wall, strikes at 5 and ends there, so the dummy at 8 is left
// out.
TEST_F(ProjectilesTest, ASniperShotPassesWallsButNotDoors) {
    Spawn("{layer: Solid, position: [2, 0], BoxCollider: {size: [1, 2]}}");
    Spawn("{layer: StageDoor, position: [-2, 0], BoxCollider: {size: [1, 2]}}");
    for (const float x : {-5.0f, 5.0f, 8.0f}) Dummy(x);
    for (const float way : {-1.0f, 1.0f})
        Shot<Bullet>("Bullet_Sniper_LaunchInAngle: {speed: 20}")->Launch(way, {way, 0});
    Run(1);
    EXPECT_THAT(dealt, ElementsAre(Dealt(5, 10)));
}

// The content names no explosion, so there is nothing to spawn when the bullet's half second is
// up. The bullet must still switch itself off.
TEST_F(ProjectilesTest, ASplashBulletWithoutItsExplosionStillEnds) {
    const auto rocket = Shot<Bullet>("Bullet_HitSplash_InAngle: {bulletTime: 0.5}");
    Run(0.6f);
    EXPECT_FALSE(rocket->Owner()->IsActive());
}

// On the way out the plate deals 10 × 2 = 20. On the way back it uses its second amount, 4 × 2 =
// 8, so the same dummy is struck twice with different numbers.
TEST_F(ProjectilesTest, ABoomerangStrikesOnBothLegsAndEndsInPlaceWithoutItsThrower) {
    Dummy(5);
    const auto plate = Shot<Boomerang_WithHit>(
        "HitBox: {}, Boomerang_WithHit: {range: 12, hitBox: ., doubleDamageWhenReturn: true, decimalDamage: 4}");
    plate->SetBaseDamage(2);
    plate->Throw(1, owner);
    ASSERT_TRUE(RunUntil([&] { return !plate->Owner()->IsActive(); }, 2));
    EXPECT_THAT(dealt, ElementsAre(Dealt(5, 20), Dealt(5, 8)));
    EXPECT_LT(plate->Position().x, 1.5f);

    plate->Owner()->SetActive(true);
    plate->Owner()->SetPosition(Vec2(20, 0));
    plate->Throw(1, owner);
    // The thrower goes while the plate is in flight. With nobody to return to, it ends at its far
    // point, 20 + 12 = 32.
    DestroyNow(owner);
    ASSERT_TRUE(RunUntil([&] { return !plate->Owner()->IsActive(); }, 2));
    EXPECT_NEAR(plate->Position().x, 32, 0.2f);
}

// The far point is at 30, so the braking starts at 20. The first quarter of a second is left
// unmeasured, and the four stretches after it begin near 5, 10, 15 and 20. Only the last is
// braked: 5 - 0.5 × 1 × 0.25² is about 4.97.
TEST_F(ProjectilesTest, ABoomerangCruisesOutAtItsSpeedBrakesForItsLastTenUnitsAndWaitsThere) {
    const auto plate = Shot<Boomerang_WithHit>(
        "HitBox: {}, Boomerang_WithHit: {range: 30, speed: 20, decelerateSpeed: 5, returnDelay: 1, hitBox: .}");
    plate->Throw(1, owner);
    Run(0.25f);
    // 20 a second until 10 units before the far point; then a unit a second slower each second.
    for (const float stretch : {5.0f, 5.0f, 5.0f, 4.97f}) {
        const float before = plate->Position().x;
        Run(0.25f);
        EXPECT_NEAR(plate->Position().x - before, stretch, 0.05f) << before;
    }
    // The plate arrives after about 1.5 seconds. The readings at 2 and 2.5 seconds both fall
    // within the one-second delay, so it must not have started back.
    Run(0.75f);
    EXPECT_NEAR(plate->Position().x, 30, 0.1f);
    Run(0.5f);
    EXPECT_NEAR(plate->Position().x, 30, 0.1f);
}

// Each kind of effect may change only its own property, and the scale must be the same on all
// axes. The sets drop repeated values, so more than 10 different ones out of 20 show that it rolls
// anew each time while leaving room for chance repeats.
TEST_F(ProjectilesTest, ARandomisedEffectEitherTurnsOrGrowsEachTimeItIsShown) {
    std::set<float> angles, sizes;
    for (int shown = 0; shown < 20; ++shown) {
        const Ref<Object> turned = Spawn("EffectRandomize: {randomType: Rotate}");
        const Ref<Object> grown = Spawn("EffectRandomize: {randomType: Scale}");
        EXPECT_EQ(turned->LocalScale(), Vec3(1));
        EXPECT_EQ(grown->Angles(), Vec3(0));
        const float angle = turned->Angles().z, size = grown->LocalScale().x;
        EXPECT_EQ(angle, std::round(angle));
        EXPECT_TRUE(angle >= 0 && angle < 360) << angle;
        EXPECT_TRUE(size >= 0.5f && size <= 3) << size;
        EXPECT_EQ(grown->LocalScale(), Vec3(size));
        angles.insert(angle);
        sizes.insert(size);
    }
    EXPECT_GT(angles.size(), 10);
    EXPECT_GT(sizes.size(), 10);
}

// The minion is launched from on top of the dummy at 0, which it touched while still harmless.
// That one must stay unhurt, and only those it meets after being armed, at 4 and 8, are struck.
TEST_F(ProjectilesTest, AMinionIsHarmlessUntilArmedAndEndsWithItsSlot) {
    const std::string yaml =
        "ObjectAnimationEvent: {}, ObjectVisual: {objectAnimationEvent: .}, BabyPtera_WithHit: {objectVisual: .}";
    Dummy(0);
    Dummy(4);
    Dummy(8);
    const auto shot = Shot<BabyPtera_WithHit>(yaml);
    const auto idle = Shot<BabyPtera_WithHit>(yaml);
    idle->SetFollowPos(Object::Create("Slot"));
    Run(0.1f);
    shot->Get<ObjectAnimationEvent>()->TriggerEvent("ActiveHit");
    shot->Get<ObjectAnimationEvent>()->TriggerEvent("Shoot");
    // The second minion was not launched and only follows its slot. With the slot destroyed it
    // must switch itself off and not stay behind.
    Destroy(idle->FollowPos());
    Run(0.5f);
    EXPECT_THAT(dealt, ElementsAre(Dealt(4, 10), Dealt(8, 10)));
    EXPECT_FALSE(idle->Owner()->IsActive());
}

// One object carries both a column and an area and is used first by one side, then by the other.
// Targets from the first use would strike the wrong dummy in the second, and the log would show
// its position.
TEST_F(ProjectilesTest, APooledColumnOrAreaServesTheSideThatUsesItNow) {
    Dummy(-1, "Player");
    Dummy(1, "Enemy");
    const Ref<Object> object = Spawn(R"(
        HitBox: {radius: 2}
        ObjectAnimationEvent:
        ObjectVisual: {objectAnimationEvent: .}
        RockMountain_WithHit: {objectVisual: ., hitBox: .}
        DamagingAOEInFaction: {animationEvent: ., hitBox: .})");
    for (const auto& [side, foe] : {std::pair(Faction::Player, 1.0f), std::pair(Faction::Enemy, -1.0f)}) {
        object->SetActive(true);
        HandOver(*object->Get<RockMountain_WithHit>(), side);
        HandOver(*object->Get<DamagingAOE>(), side);
        // Each component keeps its own base damage, so all of them have to be told. The first two
        // blows then come to 10 × 3 = 30 each, and the closing one, of 3, knocks down.
        for (const Ref<IUseHit>& user : object->GetAll<IUseHit>()) user->SetBaseDamage(3);
        Frame();
        object->Get<ObjectAnimationEvent>()->TriggerEvent("Hit");
        object->Get<ObjectAnimationEvent>()->TriggerEvent("LastHit");
        EXPECT_THAT(std::exchange(dealt, {}), ElementsAre(Dealt(foe, 30), Dealt(foe, 30), Dealt(foe, 3)));
        EXPECT_TRUE(hits.back().isKnockdownHit);
        object->SetActive(false);
    }
}

// An area with no passes must strike nobody, and one with four must fit them all into the two
// seconds that its visual lasts. As the first area adds no hits, entries 2 and 3 are the third and
// fourth passes of the second, and only the last of them knocks down.
TEST_F(ProjectilesTest, ALastHitAreaSpreadsItsPassesOverItsLifeAndKnocksDownLast) {
    Dummy(0);
    for (const int passes : {0, 4}) {
        const auto area =
            Spawn<DamagingAOE>(fmt::format("{{HitBox: {{}}, DamagingAOEInFactionWithLastHit: {{hitTotal: {}, "
                                           "objVisual: $Life, hitBox: ., baseDamage: 1}},"
                                           " children: {{Life: {{ObjectVisual_SelfDisable: {{disableDelay: 2}}}}}}}}",
                                           passes));
        HandOver(*area, Faction::Player);
        Run(2.2f);
        EXPECT_EQ(std::ssize(hits), passes);
    }
    EXPECT_FALSE(hits.at(2).isKnockdownHit);
    EXPECT_TRUE(hits.at(3).isKnockdownHit);
}

// Uses the finished content in place of a small copy. Five passes are due within its life, and the
// fourth must still leave the unit standing, so the knockdown falls only on one who stays for the
// fifth.
TEST_F(ProjectilesTest, TheCarnotaursFireThrowsDownWhoeverStaysInItToTheEnd) {
    Dummy(0);
    const auto fire = Spawn<DamagingAOE>("{extends: effects/pooled/carnotaur/wildfire, position: [0, -1]}");
    HandOver(*fire, Faction::Player);
    Run(3.3f);
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_FALSE(hits[3].isKnockdownHit);
    EXPECT_TRUE(hits[4].isKnockdownHit);
    EXPECT_FALSE(fire->Owner()->IsActive());
}

// The two dummies stand so close that their boxes overlap, and the lob must still strike each of
// them just once. It aims at the floor, which must not end it: at 1.4 seconds it is still active,
// and only its time of 1.6 seconds switches it off.
TEST_F(ProjectilesTest, APiercingLobStrikesEachUnitOnItsWayOnceAndGoesOnToItsEnd) {
    Dummy(0);
    Dummy(0.4f);
    const auto lob = Shot<Bullet_Arc_Pierceing>("Body: {gravityScale: 1}, Bullet_Arc_Pierceing: {bulletTime: 1.6}");
    // A lob that is used again strikes anew those that it struck before.
    for (int use = 0; use < 2; ++use) {
        lob->Owner()->SetActive(true);
        lob->Owner()->SetPosition(Vec2(-6, 0));
        lob->Launch(Vec3(0.2f, -1, 0), 0);
        Run(1.4f);
        EXPECT_THAT(std::exchange(dealt, {}), ElementsAre(Dealt(0, 10), Dealt(0.4f, 10))) << use;
        EXPECT_TRUE(lob->Owner()->IsActive()) << "the ground does not stop it";
        Run(0.4f);
        EXPECT_FALSE(lob->Owner()->IsActive());
    }
}

// The timers must not start until the side is known, hence the idle second. After that arming
// takes .3 and the blast another .2, so nothing may happen by .45 and all must be over by .55. The
// damage of 7 comes from the charge's own hit, not from the 10 handed to the bullet.
TEST_F(ProjectilesTest, AChargeArmsOnceToldItsSideAndThenBlowsUp) {
    Dummy(1);
    AddContent("test/boom", "{SelfDisable: {timeToDisable: .3}}");
    const auto charge = Spawn<BulletActivated>(R"({
        extends: test/shot, Bullet: {}, HitBox: {radius: 2},
        Animator: {controller: {parameters: {Destroy: trigger}, states: {idle: none}}},
        BulletActivated: {anim: ., timeToActive: .3, timeToExplode: .2, hitBox: ., prefabExplosion: test/boom,
                          hitActive: {amount: 7, hitSource: .}}})");
    Run(1);
    EXPECT_TRUE(dealt.empty()) << "nothing happens until it is told its side";
    charge->InitializeVariable(Faction::Player);
    Run(0.45f);
    EXPECT_TRUE(dealt.empty());
    Run(0.1f);
    EXPECT_THAT(dealt, ElementsAre(Dealt(1, 7)));
    EXPECT_FALSE(charge->Owner()->IsActive());
}

// The index picks one of the two listed sprites. Both 2 and -1 lie outside the list and must
// change nothing, so B keeps its blue until the effect switches off and the colours from the
// content return.
TEST_F(ProjectilesTest, ARecolouredEffectSwitchesItselfOffAndGetsItsColoursBack) {
    const auto effect = Spawn<ColorableEffect>(R"({
        ColorableEffect: {autoDisableDelay: .5, colorableSprites: [./A, ./B]},
        children: {A: {SpriteRenderer: {color: FF0000}}, B: {SpriteRenderer: {color: 00FF00}}}})");
    const Ref<SpriteRenderer> b = effect->Owner()->FindChild("B")->Get<SpriteRenderer>();
    effect->ChangeSpriteColor(Color(0, 0, 1, 1), 1);
    effect->ChangeSpriteColor(Color(1, 1, 1, 1), 2);
    effect->ChangeSpriteColor(Color(1, 1, 1, 1), -1);
    EXPECT_EQ(b->color, Color(0, 0, 1, 1));
    Run(0.45f);
    EXPECT_TRUE(effect->Owner()->IsActive());
    Run(0.1f);
    EXPECT_FALSE(effect->Owner()->IsActive());
    EXPECT_EQ(b->color, Color(0, 1, 0, 1));
    EXPECT_EQ(effect->Owner()->FindChild("A")->Get<SpriteRenderer>()->color, Color(1, 0, 0, 1));
}

// The second use is cut at 0.3 seconds, with 0.2 left to run. If that timer outlived the cut, it
// would end the third use early, before the check at 0.45.
TEST_F(ProjectilesTest, ASelfEndingLookLastsItsDelayFromEachUseAndNotFromAnEarlierOne) {
    const Ref<Object> look = Spawn("ObjectVisual_SelfDisable: {disableDelay: .5}");
    // The seconds that a use lasts before it is cut short, if it is.
    for (const float cutAfter : {1.0f, 0.3f, 1.0f}) {
        look->SetActive(true);
        Run(std::min(cutAfter, 0.45f));
        ASSERT_TRUE(look->IsActive()) << cutAfter;
        if (cutAfter < 0.45f) {
            look->SetActive(false);
            continue;
        }
        Run(0.1f);
        EXPECT_FALSE(look->IsActive()) << cutAfter;
    }
}

// The leap and the strike hang on separate events: the first moves the jumper onto the foe at 4,
// well inside the range of 10 to each side, and must not hurt yet. The amount of 2 comes to 20,
// since the visual's base damage is 10 when nobody sets it.
TEST_F(ProjectilesTest, AVisualLeapsOntoAFoeAndStrikesWhenItsClipSays) {
    Dummy(4);
    const auto visual = Spawn<ObjectVisual_AnimationLerpHitDisable>(R"({
        ObjectAnimationEvent: {},
        ObjectVisual_AnimationLerpHitDisable: {objMove: ./Jumper, detectRange: ./Range, targetLayer: [Enemy], myFaction: Player,
                                               targetFactionOption: DifferentFaction, objectAnimationEvent: .},
        children: {Range: {HitBox: {type: Square, size: [20, 6]}}, Jumper: {}}})");
    visual->SetHitStat({.hitSource = owner, .amount = 2});
    const Ref<ObjectAnimationEvent> relay = visual->Get<ObjectAnimationEvent>();
    relay->TriggerEvent("Lerp");
    EXPECT_EQ(Vec2(visual->Owner()->FindChild("Jumper")->Position()), Vec2(4, 0));
    EXPECT_TRUE(dealt.empty());
    relay->TriggerEvent("Hit");
    EXPECT_THAT(dealt, ElementsAre(Dealt(4, 20)));
}

// Switching off is only a request. The object plays its closing clip of .3 seconds and goes when
// the event at the end of the clip calls DisableObjectDirectly; a clip without that event would
// leave it on.
TEST_F(ProjectilesTest, AToggledObjectPlaysItsWayOutBeforeItGoes) {
    const auto toggler = Spawn<ObjectToggler>(R"(
        ObjectAnimationController: {animator: .}
        ObjectToggler: {animationController: .}
        Animator:
          controller:
            parameters: {Action: trigger, Hit: trigger, Destroy: trigger}
            states: {idle: {}, acting: {}, gone: {}}
            transitions: {idle -> acting: Action, any -> gone: Destroy}
          clips: {idle: {length: 1}, acting: {length: 1}, gone: {length: .3, events: {.3: ObjectToggler.DisableObjectDirectly}}})");
    const Ref<Animator> animator = toggler->Get<Animator>();
    toggler->Get<ObjectAnimationController>()->TriggerAction();
    Frame();
    EXPECT_EQ(animator->StateName(), "acting");
    // Asking for what is already so must not disturb the object or switch it off.
    toggler->ToggleActive(true);
    EXPECT_TRUE(toggler->Owner()->IsActive()) << "already on";
    toggler->ToggleActive(false);
    Frame();
    EXPECT_EQ(animator->StateName(), "gone");
    EXPECT_TRUE(toggler->Owner()->IsActive());
    Run(0.4f);
    EXPECT_FALSE(toggler->Owner()->IsActive());
    toggler->ToggleActive(true);
    EXPECT_TRUE(toggler->Owner()->IsActive());
}

}  // namespace
}  // namespace tt
