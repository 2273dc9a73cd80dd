/*
 * Checks walls, barrels, traps, doors, pickups and building fronts, each spawned from a few lines
 * of content into an otherwise empty world. PropsTest adds the shared unit and wall, Place puts
 * one down with changes of its own, and Strike deals a blow from an attacker of a chosen type.
 * Most tests then let frames pass and read health, sprites or colliders. Time matters in many of
 * them, because the calls to Run add up: each expected value belongs to the total time since the
 * spawn.
 */
#include "characters/units/unit_base.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "stage/boundaries/boundary_wall.h"
#include "stage/boundaries/kill_zones.h"
#include "stage/buildings/door_building.h"
#include "stage/buildings/dressing.h"
#include "stage/pickups/pick_up_item.h"
#include "stage/pickups/pick_up_spawner.h"
#include "stage/props/destroyable_wall.h"
#include "stage/props/floor_trap.h"
#include "stage/props/fx_wall_explode.h"
#include "support/world_test.h"

namespace tt {
namespace {

class PropsTest : public WorldTest {
protected:
    PropsTest() {
        // Both kinds have 100 health, so an amount of damage reads as a percentage. They differ in
        // name alone, which is enough to tell one kind of wall from another.
        for (const char* kind : {"test/brick", "test/stone"}) AddContent(kind, "{type: CharacterData, HP: 100}");
        AddContent("test/unit", R"(
layer: DestroyableItem
BoxCollider: {size: 2, trigger: true}
UnitBase: {unitData: test/brick, type: Item, unitFaction: None}
)");
        // The wall takes its layer, its collider of size 2 and its 100 health from the unit above.
        // Its hit box of 3 is wider than the collider, so it reaches into neighbours that stand 2
        // away.
        AddContent("test/wall", R"(
extends: test/unit
SpriteRenderer: {sprite: art/props/structures#wall-intact}
HitBox: {type: Square, size: [3, 3]}
DestroyableWall:
  unitBase: .
  wallSprite: .
  hitBoxWallDestroy: .
  wallDestroyAffected: [DestroyableItem]
  wallCrackSprite: [art/props/structures#wall-intact, art/props/structures#wall-cracked, art/props/structures#wall-ruined]
)");
    }

    Ref<UnitBase> Place(const std::string& path, Vec2 position, const std::string& changes = "") {
        // The changes go in as further lines at the root of the text, so they must start at the
        // left margin, as in "layer: Player".
        return Spawn<UnitBase>(
            fmt::format("extends: {}\nposition: [{}, {}]\n{}", path, position.x, position.y, changes));
    }

    void Strike(Ref<UnitBase> target, float amount, UnitType attackerType = UnitType::Elite) {
        // The attacker stands 500 units away, where neither a blast nor a sensor near the origin
        // can reach it, and it stays there after the blow. Elite is the default type because it
        // deals exactly the amount given.
        const Ref<UnitBase> attacker = Place("test/unit", {-500, 0});
        attacker->type = attackerType;
        Hit hit{.hitSource = attacker->Owner(), .amount = amount};
        hit.ApplyHitUnitBase(target->Owner(), target->Get<Collider>());
    }

    static std::string LookOf(Ref<UnitBase> unit) { return unit->Get<SpriteRenderer>()->sprite.Name(); }
};

TEST_F(PropsTest, BossesWreckAWallFastAndMobsSlowly) {
    // The same blow of 40 is halved for a mob, whole for an elite and doubled for a boss, so it
    // takes 20, 40 or 80 of the 100 health. The look follows from the health that is left.
    const struct {
        UnitType attacker;
        float healthLeft;
        const char* look;
    } cases[] = {
        {UnitType::Mob, 80, "wall-intact"}, {UnitType::Elite, 60, "wall-cracked"}, {UnitType::Boss, 20, "wall-ruined"}};
    for (const auto& [attacker, healthLeft, look] : cases) {
        const Ref<UnitBase> wall = Place("test/wall", {});
        Frame();
        Strike(wall, 40, attacker);
        EXPECT_FLOAT_EQ(wall->currentHealth, healthLeft);
        EXPECT_EQ(LookOf(wall), look);
    }
}

TEST_F(PropsTest, AFallingWallTakesOnlyItsOwnKindAboveIt) {
    const Ref<UnitBase> bottom = Place("test/wall", {0, 0});
    // The hit box of the bottom wall reaches 1.5 to the side and this collider begins at 1, so the
    // two overlap. It must survive all the same, because it is not above.
    const Ref<UnitBase> beside = Place("test/wall", {2, 0});
    const Ref<UnitBase> middle = Place("test/wall", {0, 2});
    const Ref<UnitBase> top = Place("test/wall", {0, 4});
    // Stands right on top of the last wall to fall, so only its different unit data can save it.
    const Ref<UnitBase> otherKind = Place("test/wall", {0, 6}, "UnitBase: {unitData: test/stone}");
    Frame();
    Strike(bottom, 100);
    Frame();
    // A Ref tests false once its object is gone. A single frame is enough for the fall to pass
    // from wall to wall up to the top.
    EXPECT_FALSE(bottom || middle || top);
    EXPECT_TRUE(beside && otherKind);
}

TEST_F(PropsTest, APhasedPropPassesOnePhaseForEachHit) {
    // The phases are listed out of order, yet the prop must go through them from the highest share
    // of health to the lowest.
    const Ref<UnitBase> house = Place("test/unit", {}, R"(
SpriteRenderer: {}
PhasedDestroyableObject:
  unitBase: .
  spriteRenderer: .
  phaseDatas:
    - {phaseMinHealthPerc: .3, phaseSprite: art/props/house#cracked}
    - {phaseMinHealthPerc: .7, phaseSprite: art/props/house#intact}
    - {phaseMinHealthPerc: 0, phaseSprite: art/props/house#ruined}
)");
    Frame();
    EXPECT_EQ(LookOf(house), "intact");
    // Leaves 10 of 100 health, well under the .3 of the cracked phase, but one hit may move the
    // prop on by one phase only. The next hit, of just 1, brings the ruined look.
    Strike(house, 90);
    EXPECT_EQ(LookOf(house), "cracked");
    Strike(house, 1);
    EXPECT_EQ(LookOf(house), "ruined");
    // Takes more than the 9 health that is left, so the prop falls, and it is gone within the time
    // run here.
    Strike(house, 50);
    Run(0.6f);
    EXPECT_FALSE(house);
}

TEST_F(PropsTest, ExplosivesSetEachOtherOffAndHitEachBodyOnce) {
    // The hit box reaches 4 to each side, and the blast comes from an animation event at .1, not
    // at the moment the barrel is struck.
    AddContent("test/barrel", R"(
extends: test/unit
HitBox: {type: Square, size: [8, 4]}
ObjectAnimationEvent: {}
ObjectVisual: {animator: ., objectAnimationEvent: .}
Animator:
  controller: {parameters: {Action: trigger}, states: {still: none, blow: {}}, transitions: {still -> blow: Action}}
  clips: {blow: {events: {.1: TriggerEvent ExplosionHit}}}
ExplosiveItem:
  unitBase: .
  objectVisual: .
  explosionHitBox: .
  explosionTargetLayer: [DestroyableItem]
  explosiveHit: {amount: 100, force: [5, 0]}
)");
    // The first blast reaches x = -4, where the second barrel stands, but not the victim, whose
    // box begins at -7. Only the second blast, which reaches -8, can hit it.
    const Ref<UnitBase> first = Place("test/barrel", {0, 0});
    Place("test/barrel", {-4, 0});
    // Two colliders on one body: a blast that counted colliders instead of bodies would hit this
    // one twice.
    const Ref<UnitBase> victim = Place("test/unit", {-8, 0}, "Body: {type: Static}\nCircleCollider: {trigger: true}");
    std::vector<float> pushes;
    // Far more health than one blast takes, so the victim lives on and a second hit would be
    // recorded as well.
    victim->currentHealth = victim->maxHealth = 1000;
    victim->OnTakeAnyHit.Add(victim.TryGet(), [&](Hit& hit, Ref<Object>) { pushes.push_back(hit.force.x); });
    Frame();
    Strike(first, 100);
    Run(1);
    // One entry means one hit. The force of 5 comes out as -5 because the victim is to the left of
    // the barrel and is pushed away from it.
    EXPECT_THAT(pushes, testing::ElementsAre(-5));
}

// A blow throws the pieces of a wall along with it, and up one to three times as hard, so that they scatter upwards.
TEST_F(PropsTest, WallDebrisIsThrownUpOneToThreeTimesAsHardAsItWasHit) {
    const Ref<FxWallExplode> debris = Spawn<FxWallExplode>("extends: effects/pooled/props/wall_debris");
    Frame();
    // The speeds are noted before the blow, because the pieces may be moving already and only the
    // change counts.
    std::vector<std::pair<Ref<Body>, Vec2>> pieces;
    for (const Ref<Body>& piece : debris->Owner()->GetAllInChildren<Body>())
        pieces.emplace_back(piece, piece->Velocity());
    ASSERT_EQ(pieces.size(), 3U);
    debris->SetExplodePhysics({4, 10});
    for (const auto& [piece, before] : pieces) {
        // A change of speed times the mass gives the push itself, so light and heavy pieces can be
        // held to the same bounds. With 10 upwards, it must lie from 10 to 30.
        const Vec2 push = (piece->Velocity() - before) * piece->Mass();
        EXPECT_NEAR(push.x, 4, 0.01f) << piece->Owner()->Name();
        EXPECT_THAT(push.y, testing::AllOf(testing::Ge(10), testing::Le(30))) << piece->Owner()->Name();
    }
}

TEST_F(PropsTest, ATrapStrikesToItsRhythm) {
    // A strike takes 1.5 times 20, which is 30 health. The animation lands it at .1 after the snap
    // begins.
    const Ref<Object> trap = Spawn(R"(
HitBox: {type: Square, size: 2}
ObjectAnimationEvent: {}
Animator:
  controller: {parameters: {Action: trigger}, states: {still: none, snap: {next: still}}, transitions: {still -> snap: Action}}
  clips: {snap: {events: {.1: TriggerEvent Hit, .2: TriggerEvent ActionEnd}}}
FloorTrap:
  {animator: ., objectAnimationEvent: ., hitBox: ., targetLayer: [DestroyableItem], baseDamage: 1.5, hitCooldown: 2,
   hitStat: {amount: 20, hitSource: .}}
)");
    const Ref<UnitBase> victim = Place("test/unit", {});
    // Switched off and on again, as a section out of sight is, it still strikes once a time.
    trap->SetActive(false);
    trap->SetActive(true);
    // The times add up: no hit by 0.9, one by 1.4, still one by 3.0 and a second by 3.6, which
    // fits the cooldown of 2. A rhythm started twice would take 60 by the second check instead of
    // 30.
    for (const auto& [seconds, health] : {std::pair{0.9f, 100}, {0.5f, 70}, {1.6f, 70}, {0.6f, 40}}) {
        Run(seconds);
        EXPECT_FLOAT_EQ(victim->currentHealth, health);
    }
}

TEST_F(PropsTest, ALockedDoorSpendsOneKeyAndOpensOnce) {
    // The sensor is 6 wide and so reaches 3 to each side, which covers the visitor at x = 2.
    const Ref<DoorBuilding> door = Spawn<DoorBuilding>(R"(
BoxCollider: {}
HitBox: {type: Square, size: 6}
DoorBuilding: {distanceSensor: ., solidCol: ., isLocked: true}
)");
    int openings = 0;
    door->OnOpened.Add(door.TryGet(), [&] { ++openings; });
    // The visitor is moved to the Player layer but brings no key yet, so being near must not be
    // enough.
    const Ref<UnitBase> visitor = Place("test/unit", {2, 0}, "layer: Player");
    Run(1);
    EXPECT_TRUE(door->Get<Collider>()->IsEnabled());

    visitor->SetHasBuildingKey(true);
    // The visitor stays within reach for this whole second, so the count of 1 below also shows
    // that the door does not open over and over.
    Run(1);
    EXPECT_FALSE(door->Get<Collider>()->IsEnabled());
    EXPECT_FALSE(visitor->hasBuildingKey());
    EXPECT_EQ(openings, 1);
}

TEST_F(PropsTest, AWallFadesOutAsItOpensAndInAsItClosesOverItsDuration) {
    const Ref<BoundaryWall> wall = Spawn<BoundaryWall>(R"(
BoundaryWall: {wallSpriteParent: ., transitionDuration: 1}
children: {Stone: {SpriteRenderer: {sprite: art/props/structures#wall-intact}}}
)");
    const Ref<SpriteRenderer> stone = wall->Owner()->Child(0)->Get<SpriteRenderer>();
    Frame();
    EXPECT_EQ(stone->color.a, 1) << "a wall starts open unless it is told otherwise";
    // The alpha goes with the share of the duration that has passed, and stays at its end.
    for (const auto& [isOpening, alphas] : {std::pair{true, std::array{.5f, 0.f, 0.f}}, {false, {.5f, 1.f, 1.f}}}) {
        isOpening ? wall->OpenWall() : wall->CloseWall();
        // With a duration of 1, the three steps end at half, at the whole and at one and a half
        // times it. The last step proves that the alpha stops at its end value.
        for (const float alpha : alphas) {
            Run(.5f);
            EXPECT_NEAR(stone->color.a, alpha, .05f) << (isOpening ? "opening" : "closing");
        }
    }
    // Told in a frozen frame, as when the blow that wins a section stops time, it fades as soon as time goes on.
    Time::SetScale(0);
    Frame();
    wall->OpenWall();
    // Has to be set back before Run, since the fade needs time that moves.
    Time::SetScale(1);
    Run(1.2f);
    EXPECT_NEAR(stone->color.a, 0, .05f) << "opened in a frozen frame";
}

TEST_F(PropsTest, IndoorWallsAreDressedByTheShareOfEachPick) {
    const Sprite den = Sprite::Named("art/props/objectives#den-intact");
    const Sprite nest = Sprite::Named("art/props/objectives#nest-intact");
    std::string walls;
    // The names are numbered because keys in one map must differ. The two leading spaces put each
    // wall under "children:", which has to stay the last key of the text it is joined to.
    for (int i = 0; i < 60; ++i) walls += fmt::format("  Wall {}: {{SpriteRenderer: {{}}}}\n", i);
    const Ref<Object> room = Spawn(R"(WallIndoorRamdomizer:
  randomPicks: [{spriteChoice: "art/props/objectives#den-intact", percentage: .25},
                {spriteChoice: "art/props/objectives#nest-intact", percentage: .75}]
children:
)" + walls);
    int dens = 0, nests = 0;
    for (const Ref<SpriteRenderer>& wall : room->GetAllInChildren<SpriteRenderer>()) {
        dens += wall->sprite == den;
        nests += wall->sprite == nest;
    }
    // The shares add up to 1, so no wall may be left without a pick.
    EXPECT_EQ(dens + nests, 60);
    // A quarter of 60 is 15. The draw is random, so the bounds leave about three standard
    // deviations on either side.
    EXPECT_THAT(dens, testing::AllOf(testing::Gt(5), testing::Lt(25)));
}

// About three windows in ten are lit.
TEST_F(PropsTest, AboutAThirdOfABuildingsWindowsAreShown) {
    std::string windows;
    for (int i = 0; i < 60; ++i) windows += fmt::format("  Window {}: {{SpriteRenderer: {{}}}}\n", i);
    const Ref<Object> front = Spawn("WindowRandomize: {}\nchildren:\n" + windows);
    // The windows are chosen on the first frame, so the count has to wait for it.
    Frame();
    const auto shown =
        std::ranges::count_if(front->Children(), [](const Ref<Object>& each) { return each->IsActiveSelf(); });
    // Three in ten of 60 is 18, again with wide bounds for a random draw.
    EXPECT_THAT(shown, testing::AllOf(testing::Gt(8), testing::Lt(28)));
}

// A drop is a trigger down in the depths: low enough that a fall into it is revived on solid ground, and above the
// place where the wards of a won section are parked, alive.
TEST_F(PropsTest, ContentCheckRefusesADropThatIsNoTriggerOrLiesOutsideTheDepths) {
    // Each row gives the fields of a drop and the exact messages expected, where an empty list
    // means that it is accepted. The whole box counts and not just its middle: at y = -299.5 with
    // a size of 2 it reaches down to -300.5 and is refused.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"position: [0, -20], BoxCollider: {size: 2, trigger: true}", {}},
        {"position: [0, -20], BoxCollider: {size: 2}", {"needs a trigger"}},
        {"position: [0, -20]", {"needs a trigger"}},
        {"position: [0, -4.5], BoxCollider: {size: 2, trigger: true}", {"must lie below y = -5"}},
        {"position: [0, -299.5], BoxCollider: {size: 2, trigger: true}", {"must lie above y = -300"}},
    };
    for (const auto& [fields, refusals] : cases) {
        const Ref<Boundary_Drop> drop = Spawn<Boundary_Drop>(fmt::format("{{{}, Boundary_Drop: {{}}}}", fields));
        Problems problems;
        drop->Check(problems);
        EXPECT_EQ(problems.found, refusals) << fields;
    }
}

TEST_F(PropsTest, ASpotDrawsByWeightAndWaitsBeforeItReplacesAPickup) {
    // With chances of 0 and 1 the draw has a single possible outcome, so the test needs no luck.
    AddContent("test/never", "PickUpItem: {}");
    AddContent("test/meat", "PickUpItem: {}");
    Spawn(R"(
PickUpSpawner:
  spawnPoint: .
  timeSpawn: 10
  delayItemToSpawnAnimation: 1
  pickUpItemSpawnDatas: [{item: test/never, spawnChance: 0}, {item: test/meat, spawnChance: 1}]
)");
    // Half of timeSpawn, and the first pickup is already there: the long wait applies to
    // replacements only.
    Run(5);
    const std::vector<Ref<PickUpItem>> first = Scenes::FindAll<PickUpItem>();
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0]->Owner()->Name(), "meat");

    // The event is raised by hand, in place of a real pickup, and the item is then destroyed so
    // that the searches below can find only its replacement.
    first[0]->OnPicked.Raise();
    Destroy(first[0]->Owner());
    // The replacement is due after 10 plus the delay of 1. At 10.8 the spot must still be empty,
    // and at 11.2 it must be filled.
    Run(10.8f);
    EXPECT_FALSE(Scenes::FindFirst<PickUpItem>());
    Run(0.4f);
    EXPECT_TRUE(Scenes::FindFirst<PickUpItem>());
}

}  // namespace
}  // namespace tt
