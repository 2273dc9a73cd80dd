/*
 * Places fighters whose kits are written as YAML, performs their actions by name and checks what
 * the world looks like afterwards. The usual path is AddContent for any prefab, PlaceWith for the
 * kit, Do for the action and Run or Frame for the time it needs. Results are read from the effect
 * pool, positions, velocities, health, stack counts and warnings. State carries over between the
 * steps of a test, so the order of its actions matters. The tests at the end start whole matches
 * instead, to watch the camera and the packs that raptors summon.
 */
#include "characters/fighters/character_base.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/character_skill.h"
#include "characters/fighters/presentation/animation_action.h"
#include "characters/fighters/presentation/animation_action_event.h"
#include "characters/units/stats.h"
#include "core/effect_pooler.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "match/camera/camera_behavior.h"
#include "match/camera/multiple_camera.h"
#include "match/pause_manager.h"
#include "skills/actions/action_controller.h"
#include "skills/actions/spawning/action_spawn.h"
#include "skills/kit_test.h"
#include "skills/passives/stacks/passive_stack.h"
#include "skills/projectiles/flyers/baby_ptera.h"
#include "support/match_test.h"

namespace tt {

namespace {

class ActionsTest : public KitTest {
protected:
    /// The pool's instances of a template, in use or not.
    static std::vector<Ref<Object>> InstancesOf(const std::string& name) {
        // Looks at the pool's direct children only, so an effect parented to its owner is not
        // found here. The result keeps the order of the children, which some tests use to tell the
        // first shot from the next.
        std::vector<Ref<Object>> found;
        for (const Ref<Object>& each : EffectPooler::Instance()->Owner()->Children()) {
            if (each->Name() == name) found.push_back(each);
        }
        return found;
    }
};

TEST_F(ActionsTest, TimedActionsRunOnTheirFramesAndThenSwitchOff) {
    // The numbers are the frames, of 0.125 seconds each, in which Count must run. Waits end on a
    // whole frame: .2 takes 1.6 frames and lands on 2, .45 takes 3.6 and lands on 4.
    // Action_LateExecuteActions measures both of its waits from the start, so the shorter one runs
    // first although it is listed second. A set with times 0 runs nothing.
    const std::pair<std::string, std::vector<int>> kCases[] = {
        {"Action_Delay: {delay: .25, actions: $Count}", {3}},
        {"Action_DelayedActionSets: {delayedActionSets: [$Count, {actionSet: $Count, duration: .2}, $Count]}",
         {1, 4, 5}},
        {"Action_MultiActionSets: {ActionSets: [{actions: $Count, times: 4}, {actions: $Count, times: 0}]}",
         {2, 4, 6, 8}},
        {"Action_LateExecuteActions: {delayedActions: [{action: $Count, duration: .45}, {action: $Count, duration: "
         ".2}]}",
         {2, 4}},
    };
    for (const auto& [timer, expected] : kCases) {
        SCOPED_TRACE(timer);
        const Fighter fighter =
            PlaceWith("Count: {Passive_Stack: {}, Action_Passive_Stack_AddStack: {}}\nTimer: {" + timer + "}", 0);
        std::vector<int> frames;
        int frame = 0;
        fighter->GetInChildren<Passive_Stack>()->StackUpdated.Add(&*fighter, [&] { frames.push_back(frame); });
        // The second use shows that a timer starts afresh. Nothing may run inside Do itself: it
        // would be recorded as frame 0 in the first use, or as 13, left over from the loop, in the
        // second, and neither is expected.
        for (int use = 0; use < 2; ++use) {
            frames.clear();
            Do(fighter, "Timer");
            // 0.125 is exact in binary, so the sums of frame times carry no rounding error that
            // could shift a count by a frame.
            for (frame = 1; frame <= 12; ++frame) Frame(0.125f);
            EXPECT_EQ(frames, expected);
            EXPECT_FALSE(Part(fighter, "Timer")->Get<Action>()->IsEnabled());
        }
        // The listener holds frames and frame by reference, so the fighter has to go before they
        // leave scope.
        DestroyNow(fighter->Owner());
    }
}

TEST_F(ActionsTest, AReusedShotPointsTheWayThatItFlies) {
    // The force [3, 4] has length 5 and gives only the direction (0.6, 0.8). The speed of 10 sets
    // the pace, so the velocity is (6, 8), mirrored in x with the facing.
    AddContent("dart", "{extends: effects/shot, Bullet_AngleLaunch: {speed: 10}}");
    const Fighter fighter = PlaceWith(
        "Shoot: {position: [0, 8], Action_GenerateEffect_Bullet: {effectPrefab: dart, effectSpawnedForce: [[3, 4]], "
        "parentType: FxPooler}}",
        0);
    // Facing left twice in a row would expose a mirroring that is applied on top of the last
    // use's: the scale would flip back to 1. The later turns check both changes of side.
    for (const float facing : {-1.0f, -1.0f, 1.0f, -1.0f}) {
        fighter->move->SpawnFaceDirection(facing);
        Do(fighter, "Shoot");
        // There must be a single instance throughout, or the test would not be looking at a reused
        // shot.
        ASSERT_EQ(InstancesOf("dart").size(), 1U);
        const Ref<Object> dart = InstancesOf("dart").front();
        EXPECT_EQ(dart->LocalScale().x, facing);
        EXPECT_LT(distance(Vec2(dart->ToWorld().x), Vec2(0.6f * facing, 0.8f)), 0.01f);
        EXPECT_LT(distance(dart->Get<Body>()->Velocity(), Vec2(6 * facing, 8)), 0.01f);
        // Frees the dart, so that the next round takes it from the pool again.
        dart->SetActive(false);
    }
}

TEST_F(ActionsTest, PlainEffectsTurnAndStandWithTheFightersFacingUnlessToldNotTo) {
    // The long life keeps a spark from switching itself off before it has been looked at.
    AddContent("spark", "SelfDisable: {timeToDisable: 99}");
    const Fighter fighter = PlaceWith(R"(
        Turned: {position: [1, 0], Action_GenerateEffect: {effectPrefab: spark, parentType: FxPooler}}
        Kept: {position: [1, 0], Action_GenerateEffect: {effectPrefab: spark, parentType: FxPooler,
               isAffectedByFacingDirection: false}}
        Placed: {Action_GenerateEffectPos: {effectPrefab: spark, trfBase: ., effectPositionFromBase: [2, 1, 0],
                 parentType: FxPooler}})",
                                      0);
    struct Case {
        const char* action;
        float facing, scaleX, offsetX;
    };
    // Kept has scale 1 but still appears at -1, because the object that generates it sits on the
    // fighter and turns with him; the option affects the look and not the place. Placed mirrors
    // its offset of 2 from the base. Turned goes left, right and left again, to catch a scale that
    // sticks to a reused spark.
    for (const auto& [action, facing, scaleX, offsetX] :
         {Case{"Turned", -1, -1, -1}, Case{"Turned", 1, 1, 1}, Case{"Turned", -1, -1, -1}, Case{"Kept", -1, 1, -1},
          Case{"Placed", -1, -1, -2}, Case{"Placed", 1, 1, 2}}) {
        fighter->move->SpawnFaceDirection(facing);
        Frame();
        Do(fighter, action);
        // The list needs a name of its own: find_if returns an iterator into it, which must stay
        // valid for the checks below. Since each round switches its spark off at the end, the
        // active one is always the current one.
        const auto sparks = InstancesOf("spark");
        const auto shown = std::ranges::find_if(sparks, [](const Ref<Object>& spark) { return spark->IsActive(); });
        ASSERT_NE(shown, sparks.end()) << action;
        EXPECT_EQ((*shown)->LocalScale().x, scaleX) << action << " facing " << facing;
        EXPECT_NEAR((*shown)->Position().x - fighter->Position().x, offsetX, 0.01f) << action << " facing " << facing;
        (*shown)->SetActive(false);
    }
}

TEST_F(ActionsTest, GeneratorsSkipWhatTheirListsLack) {
    AddContent("lob", "{extends: effects/shot, Bullet_Arc: {speed: 5}, Slash: {}}");
    // Shoot has three positions, one of them inactive, but a single force and a single offset. Lob
    // has no targets to aim at. Missing entries must neither crash nor be borrowed from another
    // position.
    const Fighter fighter = PlaceWith(R"(
        Off: {active: false}
        Shoot: {Action_GenerateEffect_Bullet: {effectPrefab: lob, effectPositions: [., $Off, .], parentType: FxPooler,
                effectSpawnedForce: [[1, 0]], isMovedByGenerator: true, effectOffset: [[0, 9]]}}
        Lob: {Action_GenerateEffect_BulletArc: {effectPrefab: lob, parentType: FxPooler}}
        Cut: {Action_GenerateEffect_Slash: {effectPrefab: lob, useManualDirection: true, parentType: FxPooler}})",
                                      5);
    for (const char* action : {"Shoot", "Lob", "Cut"}) Do(fighter, action);

    std::vector<bool> moving;
    for (const Ref<Object>& shot : InstancesOf("lob")) moving.push_back(shot->Get<Body>()->Velocity() != Vec2());
    // The three actions leave three shots between them, and just the first one moves. It alone was
    // raised by the offset, so it stands nine units above the second.
    EXPECT_THAT(moving, testing::ElementsAre(true, false, false));
    EXPECT_NEAR(InstancesOf("lob")[0]->Position().y - InstancesOf("lob")[1]->Position().y, 9, 0.01f);
}

TEST_F(ActionsTest, GeneratorsThatArmWhatTheyMakeSayWhenThereIsNothingToArm) {
    const Fighter fighter = PlaceWith(R"(
        Area: {position: [5, 2], HitBox: {type: Square, size: [10, 4]}}
        Plain: {Action_GenerateEffect: {}}
        Armed: {Action_GenerateEffect_WithHit: {}}
        Found: {Action_Hitbox_GenerateEffect_WithHit: {overlapHitbox: $Area, useTags: Hidden In Portraits}})",
                                      0);
    // Found acts on tagged objects in its area, which spans x from 0 to 10. Without a tagged
    // collider there it would have nothing to make an effect for, and so nothing to warn about.
    Place(kRex, 4, Faction::Enemy)->mainColliders.front()->Owner()->SetTag("Hidden In Portraits");
    const auto notExist = testing::HasSubstr(" NOT EXIST");
    for (const auto& [action, count] : {std::pair{"Plain", 1}, {"Armed", 2}, {"Found", 2}}) {
        Do(fighter, action);
        const std::vector<std::string> warnings = TakeWarnings();
        // Stops here on a wrong count, as front and back of an empty list are undefined. The
        // arming generators give two warnings, one for the missing prefab and one for having no
        // effect to arm; the plain one gives the first alone.
        ASSERT_EQ(std::ssize(warnings), count) << action;
        EXPECT_THAT(warnings.front(), notExist) << action;
        if (count == 2) {
            EXPECT_EQ(warnings.back(), std::string(action) + " HAS NO EFFECT");
        }
    }
}

TEST_F(ActionsTest, APlantedObjectAnswersItsLatestPlanterOnceForEachSignal) {
    // A puff stays for 99 seconds, far longer than the test, so none is reused and the number of
    // instances is a running total of the puffs made.
    AddContent("puff", "SelfDisable: {timeToDisable: 99}");
    AddContent("trap", R"(
RemoteActivationListener: {spawnDespawnEffectAction: $Puff}
children: {Puff: {Action_GenerateEffect: {effectPrefab: puff, parentType: FxPooler}}})");
    const std::string kit = R"(
        Plant: {RemoteActivationBroadcaster: {}, Action_GenerateRemoteEnabler: {prefab: trap, isDespawnAfterDelay: true, despawnDelay: 1}}
        Wake: {Action_TriggerGeneratedRemoteEnabler: {}})";
    const Fighter first = PlaceWith(kit, -8), second = PlaceWith(kit, 8, Faction::Enemy);
    // Each wait outlasts the despawn delay of one second, so the trap is back in the pool before
    // the next planting. That is why three plantings share one trap and have made three puffs.
    for (const Fighter& planter : {first, second, second}) {
        Do(planter, "Plant");
        Run(1.1f);
    }
    ASSERT_EQ(InstancesOf("trap").size(), 1U);
    EXPECT_EQ(InstancesOf("puff").size(), 3U);

    // The trap was planted last by the second fighter, so the first one's signal must no longer
    // reach it. The second planted it twice in a row, yet his signal may add just one puff, from 3
    // to 4; a listener registered twice would add two.
    Do(first, "Wake");
    EXPECT_FALSE(InstancesOf("trap").front()->IsActive());
    Do(second, "Wake");
    EXPECT_TRUE(InstancesOf("trap").front()->IsActive());
    EXPECT_EQ(InstancesOf("puff").size(), 4U);
}

TEST_F(ActionsTest, APushFadesWithTheSquareOfTheDistanceAndSparesAllies) {
    // The push falls from 30 at the origin to 10 at distance 12, along the square of the distance.
    // At 6 the share is (6 / 12)² = .25, so the push is 30 - .25 * (30 - 10) = 25; a linear fade
    // would give 20.
    const Fighter fighter = PlaceWith(R"(
        Blast: {position: [0, 2], HitBox: {type: Square, size: [50, 4]}, Action_MoveOther: {forceOriginPoint: ., force: 30,
                isForceRelativeOnDistanceToPoint: true, maxAffectedtDistance: 12, minForceOnMaxDistance: 10}})",
                                      0);
    // The box reaches 25 units to each side, so the far foe at 15 is inside it and is spared by
    // the maximum distance alone. The ally stands as close as the near foe and is spared by his
    // side.
    const Fighter near = Place(kRex, -6, Faction::Enemy), far = Place(kRex, 15, Faction::Enemy), ally = Place(kRex, 6);
    Do(fighter, "Blast");
    EXPECT_NEAR(near->rb->Velocity().x, -25, 0.1f);
    EXPECT_NEAR(far->rb->Velocity().x, 0, 0.1f);
    EXPECT_NEAR(ally->rb->Velocity().x, 0, 0.1f);
}

TEST_F(ActionsTest, ASlideEndsOnTheFoeUnlessAWallIsInTheWay) {
    const std::string kit = R"(
        Ghost: {Action_Invulnerable: {isNoUnitCollider: true}}
        Slide: {Action_MoveSelf: {moveType: Lerp, lerpPointType: ObjectPoint, moveForce: 0, isUsingTag: false}})";
    const Fighter fighter = PlaceWith(kit, -10, Faction::Enemy);
    Place(kRex, -1);
    // Done before the slide, which has to end on the foe's own x of -1; two bodies that collide
    // could not share that place.
    Do(fighter, "Ghost");
    // The wall covers x from -6.5 to -5.5, between the fighter at -10 and the foe at -1. With it
    // in the way the slide does not start at all, rather than stopping at the wall.
    const Ref<Object> wall = Spawn("{layer: Solid, position: [-6, 2], BoxCollider: {size: [1, 4]}}");
    Do(fighter, "Slide");
    Run(0.3f);
    EXPECT_NEAR(fighter->Position().x, -10, 0.1f);

    DestroyNow(wall);
    Do(fighter, "Slide");
    Run(0.3f);
    EXPECT_NEAR(fighter->Position().x, -1, 0.1f);
}

TEST_F(ActionsTest, MoversFindFoesAndTheGround) {
    const Fighter fighter = PlaceWith(R"(
        Mark: {}
        Area: {HitBox: {type: Square, size: [60, 10]}}
        Hop: {Action_OverlapHitbox_MoveBetweenUnit: {overlapHitbox: $Area, movedObject: $Mark, positionOffset: [1, 0], defaultPosition: [2, 0]}}
        Nearest: {Action_OverlapHitbox_MoveToUnit: {overlapHitbox: $Area, overlapOption: SingleOverlap, movedObjects: $Mark}}
        Chase: {Action_Hitbox_FollowTarget: {overlapHitbox: $Area, trfObj: $Mark, followDuration: .5}}
        Drop: {Action_Raycast_MoveToGround: {raycastSource: $Mark, movedObject: $Mark, layerMaskOption: Both}})",
                                      5, Faction::Enemy);
    // The fighter is on the enemy side, so the units at -12 and 14 are his foes and the one at -1
    // is his ally. The ally is the nearest of the three, at 6 units, so a mover that ignored sides
    // would pick him.
    Place(kRex, -12);
    Place(kRex, 14);
    Place(kRex, -1, Faction::Enemy);
    fighter->move->SpawnFaceDirection(-1);
    const Ref<Object> mark = Part(fighter, "Mark");
    // The rounds build on each other. Facing left mirrors the offsets: Hop goes to -12 - 1 = -13,
    // then to 14 - 1 = 13, and with no foe left to 5 - 2 = 3, its default place. Nearest compares
    // distances of 17 and 9 and takes 14. Drop then changes only the height, which is checked
    // after the loop.
    for (const auto& [action, x] : {std::pair{"Hop", -13}, {"Hop", 13}, {"Hop", 3}, {"Nearest", 14}, {"Drop", 14}}) {
        Do(fighter, action);
        EXPECT_NEAR(mark->Position().x, x, 0.1f) << action;
    }
    EXPECT_NEAR(mark->Position().y, 0, 0.01f);

    // The mark starts on the foe at 14 and must travel to the one at -12. Running for a second
    // outlasts the followDuration of .5, so the action has to be switched off by then.
    Do(fighter, "Chase");
    Run(1);
    EXPECT_NEAR(mark->Position().x, -12, 0.5f);
    EXPECT_FALSE(Part(fighter, "Chase")->Get<Action>()->IsEnabled());
}

TEST_F(ActionsTest, AreaQueriesArmEffectsOnThoseFoundAndLeadTheirOwnKind) {
    // With a damage interval of .1 and a life of .15 there is time for one strike and not for a
    // second, which would come at .2.
    AddContent(
        "spike",
        "{HitBox: {}, DamagingAOEInFaction: {hitBox: ., damageInterval: .1}, SelfDisable: {timeToDisable: .15}}");
    const Fighter leader = PlaceWith(R"(
        Area: {position: [14, 2], HitBox: {type: Square, size: [20, 4]}}
        One: {Action_Hitbox_GenerateEffectPos_WithHit: {overlapHitbox: $Area, effectPrefab: spike, hitStat: {amount: 1}}}
        Tagged: {Action_Hitbox_GenerateEffect_WithHit: {overlapHitbox: $Area, spawnEffect: spike, useTags: Hidden In Portraits, hitStat: {amount: 2}}}
        Lead: {Action_Hitbox_SynchronizeSkill: {overlapHitbox: $Area, code: pack, skillType: SkillD}})",
                                     -10);
    // The area is centred at -10 + 14 = 4 and spans x from -6 to 14, so both foes are in it. The
    // two actions have different amounts, 1 and 2, so the health lost tells which of them struck
    // whom: Tagged the first foe, One the last.
    const Fighter first = Place(kRex, -2, Faction::Enemy), last = Place(kRex, 9, Faction::Enemy);
    first->mainColliders.front()->Owner()->SetTag("Hidden In Portraits");
    Do(leader, "One");
    Do(leader, "Tagged");
    Run(0.5f);
    EXPECT_FLOAT_EQ(HealthLost(first), 2 * leader->charBase->BaseDamage());
    EXPECT_FLOAT_EQ(HealthLost(last), leader->charBase->BaseDamage());

    // The two followers differ in their code alone, so the queued skill must come from the match
    // with "pack". They stand on the other side from the leader, which shows that the code counts
    // here and not the faction.
    for (const std::string code : {"herd", "pack"}) {
        // Doubled braces come out of fmt as single ones, so the YAML reads {extends: ...,
        // SynchronizeSkill: {code: herd}}.
        AddContent(code, fmt::format("{{extends: {}, SynchronizeSkill: {{code: {}}}}}", kRex, code));
        const Fighter follower = Place(code, 3.5f, Faction::Enemy);
        Do(leader, "Lead");
        EXPECT_EQ(follower->actionQueue, code == "pack" ? "Skill D" : "");
        DestroyNow(follower->Owner());
    }
}

TEST_F(ActionsTest, PlainAreaGeneratorsPutTheirLooksOnWhatTheyFind) {
    AddContent("mark", "{SelfDisable: {timeToDisable: 5}}");
    // The parent type decides where to look for a mark afterwards: On Unit puts it in the pool, On
    // Tag under the fighter's own object.
    const Fighter fighter = PlaceWith(R"(
        Area: {position: [14, 2], HitBox: {type: Square, size: [20, 4]}}
        On Unit: {Action_Hitbox_GenerateEffectPos: {overlapHitbox: $Area, effectPrefab: mark, parentType: FxPooler}}
        On Tag: {Action_Hitbox_GenerateEffect: {overlapHitbox: $Area, spawnEffect: mark, useTags: Building, offset: [0, 3],
                                                parentType: Owner}})",
                                      -10);
    const Fighter foe = Place(kRex, 2, Faction::Enemy);
    const Ref<Object> hurtBox = foe->mainColliders.front()->Owner();
    Run(0.5f);
    Do(fighter, "On Unit");
    ASSERT_EQ(InstancesOf("mark").size(), 1U);
    EXPECT_LT(distance(Vec2(InstancesOf("mark").front()->Position()), Vec2(foe->Position())), 0.01f) << "on the unit";

    Do(fighter, "On Tag");
    // The mark from On Unit still exists, but in the pool, so it cannot be mistaken for a child of
    // the fighter.
    EXPECT_FALSE(fighter->Owner()->FindChild("mark")) << "nothing is tagged yet";
    hurtBox->SetTag("Building");
    Do(fighter, "On Tag");
    const Ref<Object> tagged = fighter->Owner()->FindChild("mark");
    ASSERT_TRUE(tagged);
    EXPECT_LT(distance(Vec2(tagged->Position()), Vec2(hurtBox->Position()) + Vec2(0, 3)), 0.01f);
}

TEST_F(ActionsTest, AnAssignedHitArmsAnAreaThatTheFighterCarries) {
    // The spines are carried three units ahead of the fighter at -10, which puts their centre on
    // the foe at -7.
    const Fighter fighter = PlaceWith(R"(
        Arm: {Action_AssignHit: {assignedObjects: [$Spines], hitStat: {amount: .5, staggerGive: 10}}}
        Spines: {position: [3, 2], HitBox: {type: Square, size: [4, 4]}, DamagingAOEInFaction: {hitBox: ., damageInterval: .25}})",
                                      -10);
    const Fighter foe = Place(kRex, -7, Faction::Enemy);
    // Long enough for two intervals of .25, so the zero shows that it is the missing hit that
    // keeps the area harmless, and not a lack of time.
    Run(0.6f);
    EXPECT_EQ(HealthLost(foe), 0) << "an unarmed area deals nothing";
    Do(fighter, "Arm");
    Run(0.6f);
    // Two strikes fit into 0.6 seconds, at .25 and at .5, each worth half of the base damage.
    EXPECT_NEAR(HealthLost(foe), 2 * 0.5f * fighter->charBase->BaseDamage(), 0.01f);
    EXPECT_EQ(HealthLost(fighter), 0);
}

TEST_F(ActionsTest, ATogglerSwitchesBackOnlyWhenItHasATimeToDoSo) {
    const Fighter fighter = PlaceWith(R"(
        Lamp: {active: false}
        Shade: {}
        On: {Action_ToggleObject: {objects: [$Lamp]}}
        Off For A While: {Action_ToggleObject: {objects: [$Shade], isActivating: false, alterToggleTimer: .5}})",
                                      0);
    const Ref<Object> lamp = Part(fighter, "Lamp"), shade = Part(fighter, "Shade");
    Do(fighter, "On");
    Do(fighter, "Off For A While");
    // The times add up to 0.45, 0.55 and 2.55 seconds, on both sides of the timer's .5. The last
    // round shows that the shade does not toggle again, and that the lamp, which has no timer,
    // stays on.
    for (const auto& [seconds, isShadeOn] : {std::pair{0.45f, false}, {0.1f, true}, {2.0f, true}}) {
        Run(seconds);
        EXPECT_TRUE(lamp->IsActiveSelf()) << Time::Now();
        EXPECT_EQ(shade->IsActiveSelf(), isShadeOn) << Time::Now();
    }
}

TEST_F(ActionsTest, ABodyChangesKindAndASeriesGoesOnWithAnother) {
    const auto crate = Spawn<Action>(
        "{position: [0, 12], Body: {}, BoxCollider: {size: [1, 1]}, Action_RigidBody: {rb: ., type: Kinematic}}");
    // Executed before any time passes, so the crate has not begun to fall and its height can be
    // compared exactly.
    crate->Execute();
    Run(0.5f);
    EXPECT_EQ(crate->Get<Body>()->Type(), BodyType::Kinematic);
    EXPECT_EQ(crate->Position().y, 12) << "it no longer falls";

    // Turn does nothing but switch to the series Other, whose two sets each add one to Count.
    // First holds Turn twice, so a series that went on after the switch would show up in the
    // count.
    const Fighter fighter = PlaceWith(R"(
        Count: {Passive_Stack: {}, Action_Passive_Stack_AddStack: {}}
        Turn: {Action_TriggerActionSeries: {actionSeriesName: Other}}
        First: {ActionSeries: {actionSets: [$Turn, $Turn]}}
        Other: {ActionSeries: {actionSets: [$Count, $Count]}})",
                                      -10);
    const Ref<AnimationActionEvent> relay = fighter->GetInChildren<AnimationActionEvent>();
    const Ref<Passive_Stack> count = Part(fighter, "Count")->Get<Passive_Stack>();
    relay->StartActionSeries("First", false);
    // This call runs Turn, which counts nothing. The two calls after it go to Other's sets, so the
    // count goes from 0 to 2.
    relay->ExecuteActionSet();
    EXPECT_EQ(count->CurrentStack(), 0);
    relay->ExecuteActionSet();
    relay->ExecuteActionSet();
    EXPECT_EQ(count->CurrentStack(), 2) << "both sets of the other series, and none more of the first";
}

TEST_F(ActionsTest, MinionsFillFreeSlotsAndLeaveWithSkillA) {
    AddContent("chick", "{extends: effects/shot, ObjectVisual: {}, BabyPtera: {objectVisual: .}}");
    // Four parents make four slots. The second action has no prefab to spawn, and with an
    // initSpawnCount of 1 it is to warn once.
    const Fighter fighter = PlaceWith(R"(
        Call: {position: [0, 9], Action_CallBabyPtera: {babyPrefab: chick, trailingParents: [., ., ., .], actionTime: 4, parentType: FxPooler}}
        Call Nothing: {Action_CallBabyPtera: {trailingParents: [.], initSpawnCount: 1, actionTime: 0}})",
                                      0);
    const auto flock = [] {
        return std::ranges::count_if(InstancesOf("chick"), [](auto each) { return each->IsActive(); });
    };
    Do(fighter, "Call Nothing");
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("NOT EXIST")));

    Do(fighter, "Call");
    // Two minions come at once, and two more after the actionTime of 4 seconds, which fills the
    // four slots. A second after the skill is used, one is left.
    EXPECT_EQ(flock(), 2);
    Run(4.5f);
    EXPECT_EQ(flock(), 4);
    fighter->OnCharacterUsedSkill().Raise(WhichSkill::SkillA);
    Run(1);
    EXPECT_EQ(flock(), 1);
}

TEST_F(ActionsTest, AResetOutsideAnUltimateLeavesProtectionAndAnotherFightersPauseAlone) {
    // The ultimate's pause goes through PauseManager::Instance, so a manager has to exist before
    // the action begins.
    Spawn("PauseManager: {isMenuScene: true}");
    const Fighter star = PlaceWith("Begin: {Action_UltimateEnabler: {}}", -4), other = Place(kRex, 4, Faction::Enemy);
    Do(star, "Begin");
    // Set by hand, to stand for protection that no ultimate of his own gave him. His Reset may
    // clear neither this flag nor the pause, which belongs to the other fighter.
    other->unitBase->isFullInvulnerable = true;
    other->Get<ActionController>()->ExecuteActionSeries("Reset");
    EXPECT_TRUE(other->unitBase->isFullInvulnerable);
    EXPECT_TRUE(PauseManager::Instance()->IsGamePaused());
}

TEST_F(ActionsTest, TheUltimatesFlagsAloneMarkTheFighterWithoutGuardingHimOrStoppingTheGame) {
    Spawn("PauseManager: {isMenuScene: true}");
    const Fighter fighter = PlaceWith(R"(
In: {Action_UltimateGap: {isOnUltimate: true}}
Out: {Action_UltimateGap: {isOnUltimate: false}})",
                                      0);
    const Stats& stats = *fighter->stats;
    Do(fighter, "In");
    // Joined with && here and with || below: entering has to set all four flags, and leaving has
    // to clear all four, not just one of them.
    EXPECT_TRUE(stats.isUltimate && stats.isUltimateGap && stats.flagUltimate && stats.isUsingSkill);
    EXPECT_FALSE(fighter->unitBase->isFullInvulnerable);
    EXPECT_FALSE(PauseManager::Instance()->IsGamePaused());
    Do(fighter, "Out");
    EXPECT_FALSE(stats.isUltimate || stats.isUltimateGap || stats.flagUltimate || stats.isUsingSkill);
}

TEST_F(ActionsTest, AClipsRelayRunsTheFirstOfItsActionsByThatNameAndIgnoresOtherNames) {
    // The same action is listed twice, so its name has two matches. One request must still raise
    // the stack once.
    const Fighter fighter = PlaceWith(R"(
Count: {Passive_Stack: {}, Action_Passive_Stack_AddStack: {}}
Relay: {AnimationAction: {actions: [$Count, $Count]}})",
                                      0);
    int stacked = 0;
    fighter->GetInChildren<Passive_Stack>()->StackUpdated.Add(&*fighter, [&] { ++stacked; });
    AnimationAction& relay = *Part(fighter, "Relay")->Get<AnimationAction>();
    relay.ExecuteAction("Count");
    EXPECT_EQ(stacked, 1);
    // Neither an unlisted name nor one in another case may run anything, so the total stays at 1.
    relay.ExecuteAction("Count Twice");
    relay.ExecuteAction("count");
    EXPECT_EQ(stacked, 1);
}

using ViewTest = MatchTest;

TEST_F(ViewTest, TheGiantsWiderViewIsTheCamerasDefaultWhileItLastsAndNotAfter) {
    Play("campaigns/rampage/stage_1", "fighters/giant/giant");
    const CameraBehavior& camera = *MultipleCamera::Instance()->GetCameraByPlayer(Hero().playerIndex);
    // Fills the energy before the skill is queued, so that a lack of it cannot keep the giant from
    // using it.
    Hero().skill->energySkillU = CharacterSkill::kFullEnergy;
    Frame();
    Hero().actionQueue = QueuedAction::kSkillU;
    // The default size is the one that the backdrop is scaled to. He stands back for ten seconds.
    for (const auto& [seconds, size] : {std::pair{2.0f, 12.0f}, {7.0f, 12.0f}, {3.0f, 10.0f}}) {
        Run(seconds);
        EXPECT_FLOAT_EQ(camera.CamUsed()->size, size) << Time::Now();
        EXPECT_FLOAT_EQ(camera.DefaultCamSize(), size) << Time::Now();
    }
}

// Starts a full match, because the tests need both callers and their Action_Spawn parts in place.
// The stage is added before PlayDuel asks for it, and the players can be used once RunUntilReady
// has returned.
class SummoningTest : public MatchTest {
protected:
    /// Two raptors, each the other's foe, in a ring.
    void PlayRaptorDuel() {
        constexpr const char* kRaptor = "fighters/raptor/raptor";
        AddContent("test/duel", R"(
            type: StageData
            gameMode: Versus
            sections: {chunk: chunks/duel_ring, info: {type: sDuel}, winObjectives: {objectiveName: Duel, condition: SpecificUnit}})");
        Backstage().PlayDuel("test/duel", {kRaptor, kRaptor}, {true, true}, ScreenType::LandscapeZoom);
        RunUntilReady();
    }
};

TEST_F(SummoningTest, APackFightsForWhoeverCalledIt) {
    PlayRaptorDuel();
    for (const Ref<Object>& caller : {Game().firstPlayer, Game().secondPlayer})
        caller->GetInChildren<Action_Spawn>()->Execute();
    Frame();

    // Finds units by the caller's layer and then checks their faction, as a summoned raptor needs
    // both. With the wrong layer it would be missing from the count; with the wrong faction it
    // would fail the matcher.
    const auto countSide = [&](Ref<Object> caller) {
        const auto isOnItsSide = [&](Ref<Collider> hurtBox) {
            return hurtBox->AttachedObject()->Get<UnitBase>()->unitFaction == caller->Get<UnitBase>()->unitFaction;
        };
        const auto found = Physics::OverlapCircleAll(caller->Position(), 100, LayerMask::Of(caller->GetLayer()));
        EXPECT_THAT(found, testing::Each(testing::Truly(isOnItsSide)));
        return found.size();
    };
    // Four are the caller and his three raptors.
    for (const Ref<Object>& caller : {Game().firstPlayer, Game().secondPlayer}) EXPECT_EQ(countSide(caller), 4u);
}

TEST_F(SummoningTest, ANewCallSendsTheOldPackAwayAndAPackLeavesAfterAWhile) {
    PlayRaptorDuel();
    const Ref<Object> caller = Game().firstPlayer;
    const auto pack = [&] {
        // Takes away the caller, who is on the same layer. The size is unsigned, so he has to be
        // among those found, or the result would wrap to a huge number.
        return Physics::OverlapCircleAll(caller->Position(), 100, LayerMask::Of(caller->GetLayer())).size() - 1;
    };
    caller->GetInChildren<Action_Spawn>()->Execute();
    // Six seconds is half of a pack's stay, so when the first pack goes after the next call, its
    // age cannot be the reason. Had it stayed, the count would be 6.
    Run(6);
    ASSERT_EQ(pack(), 3u);
    caller->GetInChildren<Action_Spawn>()->Execute();
    Frame();
    Frame();
    EXPECT_EQ(pack(), 3u) << "the first pack has gone";
    // The second pack is now about 11 seconds old and still there. The next 1.5 seconds take it
    // past 12.
    Run(11);
    EXPECT_EQ(pack(), 3u);
    Run(1.5f);
    EXPECT_EQ(pack(), 0u) << "the second leaves twelve seconds after its call";
}

}  // namespace

}  // namespace tt
