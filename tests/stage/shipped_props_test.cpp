// The shipped props, against real fighters.

#include "characters/fighters/character_base.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/character_skill.h"
#include "characters/fighters/presentation/character_camera_broadcaster.h"
#include "core/behaviours/lifetime.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "match/camera/shake_data.h"
#include "stage/buildings/door_building.h"
#include "stage/pickups/pick_up_item.h"
#include "stage/props/building.h"
#include "stage/props/explosive_item.h"
#include "stage/stage_test.h"
#include "support/arena_test.h"

#include <algorithm>

namespace tt {
namespace {

using FuelDepotTest = StageTest;

// The section names the radar as the unit to defeat, so its fall wins the match. The hero's part
// ends with the first spent explosive; what follows must spread from one to the next until it
// reaches the radar.
TEST_F(FuelDepotTest, OneBiteLightsTheChainThatBringsDownTheRadarAndWins) {
    Play(R"(sections: [{chunk: chunks/fuel_depot, info: destroy, unitToDefeat: props/targets/radar,
                        winObjectives: {objectiveName: DestroyBase, condition: SpecificUnit}}])");
    const Ref<UnitBase> radar = Scenes::FindAll<Building>().at(0)->unitBase;
    // Collected before the first bite, so the closing check compares the number spent with all the
    // explosives the stage began with.
    const std::vector<Ref<ExplosiveItem>> explosives = Scenes::FindAll<ExplosiveItem>();
    const auto spent = [&] {
        return std::ranges::count_if(explosives, [](auto each) { return !each->template Get<UnitBase>()->isAlive; });
    };
    MoveHero(23.5f);
    // The comma expression queues an attack and then gives the answer. RunUntil asks before each
    // frame, so the hero keeps biting until an explosive is spent, for 3 seconds at most.
    ASSERT_TRUE(
        RunUntil([&] { return Hero()->mainControll->actionQueue = QueuedAction::kNormalAttack, spent() > 0; }, 3));
    // The check that ended the wait queued one more attack. Left there, it could start another
    // bite and blur whether the chain did the rest.
    Hero()->mainControll->actionQueue.clear();
    // Full health here shows that the bite itself did not hurt the radar, so its fall has to come
    // from the chain.
    ASSERT_EQ(radar->currentHealth, radar->maxHealth);

    ASSERT_TRUE(RunUntil(IsOver, 15)) << "the radar has " << radar->currentHealth << " left";
    EXPECT_TRUE(IsWon());
    EXPECT_EQ(spent(), std::ssize(explosives));
}

class ShippedPropsTest : public ArenaTest {
protected:
    static Ref<Object> Put(const std::string& prop, float x, float y = 0) {
        return Instantiate(Content::Load<Object>("props/" + prop), Vec3(x, y, 0));
    }

    // Asks for an attack before each check, for up to 8 seconds, and returns false if the time
    // runs out. The queue is cleared either way, because a request left over could start a bite in
    // the walk that follows.
    bool BiteUntil(Fighter hero, const std::function<bool()>& isDone) {
        const bool hasHappened = RunUntil([&] { return hero->actionQueue = QueuedAction::kNormalAttack, isDone(); }, 8);
        hero->actionQueue.clear();
        return hasHappened;
    }

    // Strikes the one unit that GetInChildren finds, so in a prop made of several units the others
    // fall only through what that loss sets off.
    static void Wreck(Ref<Object> prop) { prop->GetInChildren<UnitBase>()->ReceiveInstantDamage(9999); }
};

TEST_F(ShippedPropsTest, ADinerFallsToBitesShakesTheViewAndLeavesMeat) {
    const Fighter hero = Place(kRex, -7);
    const Ref<UnitBase> diner = Put("buildings/shop", 0)->Get<UnitBase>();
    float longestShake = 0;
    hero->cameraBroadcaster->SetUseShake(true);
    hero->cameraBroadcaster->Shaken.Add(
        hero.TryGet(), [&](const ShakeData& shake) { longestShake = std::max(longestShake, shake.ShakeDuration()); });
    // A known, low start leaves room for the meat to heal: with a maximum of 1000, the check below
    // expects 100 + 200 = 300.
    hero->unitBase->currentHealth = 100;

    ASSERT_TRUE(BiteUntil(hero, [&] { return !diner->isAlive; }));
    Run(1.5f);
    Walk(hero, 1, 1);
    EXPECT_GT(longestShake, 1);
    EXPECT_FLOAT_EQ(hero->unitBase->currentHealth, 100 + hero->unitBase->maxHealth / 5);
    Run(1);
    EXPECT_TRUE(Scenes::FindAll<PickUpItem>().empty());
}

// A target building answers a blow that staggers it at least as hard as its scale: it flinches, and chips fly from
// the side of it nearest the one who struck. Lighter blows leave it still.
TEST_F(ShippedPropsTest, ATargetFlinchesAndShedsChipsOnlyAtBlowsThatStaggerItEnough) {
    const Fighter hero = Place(kRex, -7);
    const Ref<Object> lab = Put("targets/lab", 0);
    const Ref<Animator> parts = lab->FindChild("Parts")->Get<Animator>();
    const auto chips = [] {
        std::vector<Ref<Object>> flying;
        for (const Ref<SelfDisable>& effect : Scenes::FindAll<SelfDisable>()) {
            if (effect->Owner()->Name() == "chips") flying.push_back(effect->Owner());
        }
        return flying;
    };
    Run(0.2f);
    // Just below the bound, exactly on it, and far above: 19 is ignored, while 20 already counts
    // as enough.
    for (const auto& [stagger, isAnswered] : {std::pair(19.f, false), {20.f, true}, {60.f, true}}) {
        SCOPED_TRACE(stagger);
        // Lets the last flinch and its chips run out. Without the pause the 60 round could still
        // find what the 20 round set off.
        Run(1.5f);
        ASSERT_EQ(parts->StateName(), "still");
        ASSERT_TRUE(chips().empty());
        Hit blow{.hitSource = hero->Owner(), .amount = 1, .staggerGive = stagger};
        blow.ApplyHitUnitBase(lab, lab->Get<Collider>());
        Frame();
        EXPECT_EQ(parts->StateName(), isAnswered ? "flinch" : "still");
        const std::vector<Ref<Object>> flying = chips();
        ASSERT_EQ(flying.size(), isAnswered ? 1U : 0U);
        if (isAnswered) {
            EXPECT_FLOAT_EQ(flying[0]->Position().x, -2.8f) << "the lab's left wall, towards the hero";
        }
    }
}

TEST_F(ShippedPropsTest, AStackFallsWithItsFootAndDropsWhoeverStandsOnIt) {
    const Fighter hero = Place(kRex, 0);
    const Ref<Object> tower = Put("buildings/tower_4", 0);
    const Ref<Object> crates = Put("street/crate_stack", 12);
    // Put runs no frame, so the hero is lifted above the tower before physics sees the two
    // overlap. He then drops onto the roof.
    hero->Owner()->Translate({0, 14, 0});
    Run(1);
    // Without proof that he stood on the roof, feet at 0 later on would say nothing.
    ASSERT_NEAR(FeetY(hero), 12.4f, 0.1f);

    Wreck(tower);
    Wreck(crates);
    Run(2);
    EXPECT_NEAR(FeetY(hero), 0, 0.1f);
    EXPECT_FALSE(tower->GetInChildren<UnitBase>());
    // Wreck struck a single crate, and one is still alive afterwards: unlike the tower, the stack
    // does not perish whole.
    EXPECT_EQ(std::ranges::count_if(crates->GetAllInChildren<UnitBase>(), [](auto crate) { return crate->isAlive; }),
              1);
}

TEST_F(ShippedPropsTest, WhatIsSolidBlocksTheWayUntilItIsBitten) {
    for (const char* prop : {"walls/wall", "walls/boulder", "indoor/gate"}) {
        SCOPED_TRACE(prop);
        const Fighter hero = Place(kRex, -8);
        const Ref<UnitBase> obstacle = Put(prop, 0)->GetInChildren<UnitBase>();
        Walk(hero, 1, 2);
        EXPECT_LT(hero->Position().x, -1);
        // A broken obstacle may be gone altogether, so the reference is tested before isAlive is
        // read through it.
        ASSERT_TRUE(BiteUntil(hero, [&] { return !obstacle || !obstacle->isAlive; }));
        Walk(hero, 1, 2);
        EXPECT_GT(hero->Position().x, 4);
        DestroyNow(hero->Owner());
    }
}

TEST_F(ShippedPropsTest, AHangarOpensForTheHeroAndShowsItsInside) {
    const Fighter hero = Place(kRex, -22);
    const Ref<Object> hangar = Put("indoor/hangar", 0);
    const Ref<SpriteRenderer> front = hangar->FindChild("Front")->Get<SpriteRenderer>();
    ASSERT_TRUE(RunUntil([&] { return hero->Move(1), hero->Position().x > -2; }, 4));
    Run(1.2f);
    EXPECT_EQ(front->color.a, 0);
    EXPECT_FALSE(hangar->FindChild("Right Door")->Get<DoorBuilding>()->IsOpened());

    ASSERT_TRUE(RunUntil([&] { return hero->Move(1), hero->Position().x > 18; }, 4));
    Run(1.2f);
    EXPECT_EQ(front->color.a, 1);
}

TEST_F(ShippedPropsTest, AKeeperLetsHimselfOutByALockedDoorAndSpendsHisKey) {
    const auto hasKeyStatus = [](Fighter unit) {
        return std::ranges::any_of(unit->unitBase->statusEffect, [](const auto& s) { return s.statusName == "Key"; });
    };
    const Fighter hero = Place(kRex, -18);
    const Ref<Object> hangar = Put("indoor/hangar", 0);
    const Ref<DoorBuilding> door = hangar->FindChild("Left Door")->Get<DoorBuilding>();
    door->SetIsLocked(true);
    // The condition is never true, so this holds the stick for the full 2.5 seconds, and its
    // result means nothing.
    RunUntil([&] { return hero->Move(1), false; }, 2.5f);
    EXPECT_FALSE(door->IsOpened());
    EXPECT_LT(hero->Position().x, -10) << "the locked door holds the hero out";

    const Fighter keeper = PlaceComputer("enemies/soldier_keeper", 4, Faction::Enemy, Difficulty::Medium);
    Run(0.2f);
    EXPECT_TRUE(keeper->unitBase->hasBuildingKey());
    EXPECT_TRUE(hasKeyStatus(keeper));
    ASSERT_TRUE(RunUntil([&] { return door->IsOpened(); }, 8)) << "he comes out for the hero";
    EXPECT_FALSE(door->IsLocked());
    // The key is kept twice, as a flag on the unit and as an entry in its status list; opening the
    // door must clear both.
    EXPECT_FALSE(keeper->unitBase->hasBuildingKey());
    EXPECT_FALSE(hasKeyStatus(keeper)) << "the door took his key";
}

TEST_F(ShippedPropsTest, ASoldierShootsPastABuilding) {
    const Fighter hero = Place(kRex, -6);
    // At 3 the house stands between the soldier at 4 and the hero at -6, so a shot that reaches
    // the hero has passed it and must have left it unhurt.
    const Ref<UnitBase> house = Put("buildings/house", 3)->Get<UnitBase>();
    PlaceComputer("enemies/soldier_rifle", 4, Faction::Enemy, Difficulty::Medium);
    EXPECT_TRUE(RunUntil([&] { return HealthLost(hero) > 0; }, 6));
    EXPECT_EQ(house->currentHealth, house->maxHealth);
}

TEST_F(ShippedPropsTest, TrapsWarnFirstAndHurtOnlyWhoeverIsAtThem) {
    const Fighter bystander = Place(kRex, -9, Faction::Enemy);
    for (const auto& [trap, height] :
         {std::pair("spikes", 0), {"flame", 0}, {"shock", 0}, {"leak", 8}, {"rockfall", 0}}) {
        SCOPED_TRACE(trap);
        const Fighter hero = Place(kRex, 0);
        const Ref<Object> placed = Put(std::string("traps/") + trap, 0, height);
        Run(1.5f);
        EXPECT_EQ(HealthLost(hero), 0);
        // The second round shows that the trap strikes again. Each round waits a second for the
        // blow to pass, then restores the hero's health and place, so loss counts from zero and a
        // push cannot carry him out of reach.
        for (const char* strike : {"first", "second"}) {
            EXPECT_TRUE(RunUntil([&] { return HealthLost(hero) > 0; }, 5)) << strike;
            Run(1);
            hero->unitBase->currentHealth = hero->unitBase->maxHealth;
            hero->Owner()->SetPosition(Vec2(0, 2.1f));
        }
        DestroyNow(placed);
        DestroyNow(hero->Owner());
        Run(3);
    }
    // The bystander is never healed here, so one check covers all five traps.
    EXPECT_EQ(HealthLost(bystander), 0);
}

TEST_F(ShippedPropsTest, PickupsGiveWhatTheyShowAndWearOff) {
    const Fighter hero = Place(kRex, 0);
    const Fighter foe = Place("enemies/nipper", 20, Faction::Enemy);
    const auto harmOfABlow = [&] {
        // Taking the difference keeps earlier blows out of the result.
        const float before = HealthLost(hero);
        Hit blow;
        blow.amount = 100;
        Strike(foe, hero, blow);
        return HealthLost(hero) - before;
    };
    const float damage = hero->charBase->CurrentDamage();
    const float harm = harmOfABlow();
    const float energy = hero->skill->energySkillU;
    for (const char* item : {"energy", "attack", "defence", "speed"}) Put(std::string("pickups/") + item, 0, 1.5f);
    Run(1.5f);
    EXPECT_NEAR(hero->skill->energySkillU - energy, CharacterSkill::kFullEnergy / 2, 2);  // It also trickles in.
    EXPECT_GT(hero->charBase->CurrentDamage(), damage * 1.3f);
    // The defence pickup halves a blow: one that cost 80 before now costs 40.
    EXPECT_FLOAT_EQ(harmOfABlow(), harm / 2);
    EXPECT_FLOAT_EQ(hero->move->SpeedBoostPercentage(), 0.3f);

    Run(12);
    EXPECT_FLOAT_EQ(hero->charBase->CurrentDamage(), damage);
    EXPECT_FLOAT_EQ(harmOfABlow(), harm);
    EXPECT_FLOAT_EQ(hero->move->SpeedBoostPercentage(), 0);
}

TEST_F(ShippedPropsTest, AScaffoldIsJumpedThroughStoodOnAndDroppedFrom) {
    const Fighter hero = Place(kRex, 0);
    Put("platforms/scaffold", 0);
    Frame();
    hero->Jump(0);
    Run(2);
    ASSERT_NEAR(FeetY(hero), 5, 0.1f);
    hero->move->ForceDown();
    Run(2);
    EXPECT_NEAR(FeetY(hero), 0, 0.1f);
}

}  // namespace
}  // namespace tt
