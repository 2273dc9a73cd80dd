/*
 * Runs single parts of a fighter's kit in an arena and checks what they do to health, scale,
 * activity and body type. Content is written as YAML, placed or spawned, and then driven by
 * executing actions and advancing time with Run or Frame. The action tests share one hero and one
 * foe, and read most outcomes from the health that the foe has lost. The bullet tests spawn one
 * pooled object and reuse it or let it fade. The last test needs no fight: it adds faulty content,
 * relaunches and compares the audit's messages with the expected ones.
 */
#include "characters/fighters/character_base.h"
#include "characters/units/unit_base.h"
#include "engine/content/audit.h"
#include "engine/physics/physics.h"
#include "skills/actions/action.h"
#include "skills/actions/action_controller.h"
#include "skills/actions/action_series.h"
#include "skills/actions/combat/counter_actions.h"
#include "skills/projectiles/bullets/bullet.h"
#include "skills/projectiles/visuals/object_visual.h"
#include "support/arena_test.h"

namespace tt {
namespace {

class ActionTest : public ArenaTest {
protected:
    // The template has to be added before Place can ask for it by name. Blow's circle is centred
    // four units along from the hero at -3, so with radius 2 it spans x from -1 to 3 and just
    // reaches the foe at 3. Moving either fighter upsets the counts in the tests.
    ActionTest() {
        AddContent("counterer", R"(
extends: fighters/rex/rex
children:
  Burst: {}
  Blow: {position: [4, 0], HitBox: {radius: 2}, Action_Hit: {hit: {amount: 2, hitType: Skill}}}
  Grind: {position: [4, 0], HitBox: {radius: 2}, Action_Hit: {hitEachFrame: true, hit: .01}}
  Charge: {Action_ChargeCounterAttack: {damageTakenPerCharge: 100, maxDamageCharge: 250}}
  Release:
    Action_ReleaseCounterAttackCharge: {chargeCounterAttack: $Charge, counterEffectTransform: $Burst, counterHits: $Blow,
                                        counterDamageBuff: .25, scaleIncreasePerCharge: [.5, .5, 0]}
  Answer: {ActionSeries: {actionSets: [$Charge, [$Release, $Blow]]}}
  Later: {active: false, ActionAutoExecutor: {executeActionOnEnableDelay: .5, actions: $Blow}}
)");
        hero = Place("counterer", -3);
        foe = Place(kRex, 3, Faction::Enemy);
        actions = hero->Get<ActionController>();
    }

    // Health lost, measured in plain Blows, whose hit amount is 2. The loss accumulates over a
    // test, so later checks expect a running sum: 1.5 and then 2.5, not 1.5 and then 1.
    float BlowsTaken() const { return HealthLost(foe) / (2 * hero->charBase->CurrentDamage()); }

    Fighter hero;
    Fighter foe;
    Ref<ActionController> actions;
};

TEST_F(ActionTest, ACounterCountsEachHitOnceAndStrengthensItsAnswerForAWhile) {
    const Ref<ActionSeries> answer = actions->GetActionSeries("Answer");
    const auto charge = actions->GetAction("Charge").As<Action_ChargeCounterAttack>();
    answer->Execute(0);
    Hit hit;
    hit.amount = 120;
    // Charges are whole hundreds of the damage taken, capped at 250. Hits of 120 bring the total
    // to 120, 240 and 360, which give 1, 2 and, because of the cap, 2 again. Despite its name,
    // ChargePercentage yields this count and not a fraction.
    for (const float charges : {1.0f, 2.0f, 2.0f}) {
        Strike(foe, hero, hit);
        EXPECT_EQ(charge->ChargePercentage(), charges);
    }
    // The series has sets 0 and 1, so -1 and 2 must do nothing. Set 1 releases before it strikes,
    // so the blow carries the bonus: 1 + 2 charges * .25 = 1.5. Burst grows by .5 for each charge
    // in x and y, hence 2, while z stays 1.
    for (const int step : {-1, 2, 1}) answer->Execute(step);
    EXPECT_FLOAT_EQ(BlowsTaken(), 1.5f);
    EXPECT_EQ(hero->Owner()->FindChild("Burst")->LocalScale(), Vec3(2, 2, 1));

    // By now the bonus has run out, so this blow adds exactly 1 to the earlier 1.5, and Burst is
    // back at its own scale.
    Run(1.1f);
    actions->ExecuteAction("Blow");
    EXPECT_FLOAT_EQ(BlowsTaken(), 2.5f);
    EXPECT_EQ(hero->Owner()->FindChild("Burst")->LocalScale(), Vec3(1));
}

TEST_F(ActionTest, AContinuousHitStrikesInEveryFrameAndStepUntilSwitchedOff) {
    int hits = 0;
    foe->unitBase->OnTakeHit.Add(&*foe, [&] { ++hits; });
    actions->ExecuteAction("Grind");
    // Each frame lasts one physics step, and the hit lands once for the frame and once for the
    // step, so three frames give six hits. The run after switching off must add none.
    for (int frame = 0; frame < 3; ++frame) Frame(Time::kStep);
    actions->GetAction("Grind")->EnableAction(false);
    Run(0.2f);
    EXPECT_EQ(hits, 6);
}

TEST_F(ActionTest, AnAutoExecutorStartsItsWaitAfreshAndUnknownNamesAreReported) {
    const Ref<Object> later = hero->Owner()->FindChild("Later");
    later->SetActive(true);
    Run(0.2f);
    later->SetActive(false);
    // Enabling again restarts the half second. The object has been active for 0.2 + 0.4 = 0.6
    // seconds by the first check, but for just 0.4 since the last enabling, so nothing has struck
    // yet. The longer run after it also shows that the action fires once and does not repeat.
    later->SetActive(true);
    Run(0.4f);
    EXPECT_EQ(BlowsTaken(), 0);
    Run(1);
    EXPECT_FLOAT_EQ(BlowsTaken(), 1);

    // Names are matched with their case, so "blow" does not find Blow. Actions and series are
    // looked up separately, so an action's name is no use for a series.
    actions->ExecuteAction("blow");
    actions->ExecuteActionSeries("Blow");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("blow Action not found", "Blow Action Series not found"));
}

using BulletTest = ArenaTest;

TEST_F(BulletTest, StopsAtAWallAndFliesAgainWhenReused) {
    const Ref<Bullet> bullet = Spawn<Bullet>(R"(
extends: effects/pooled/rifle_bullet
ObjectVisual: {rigidbody2D: .}
Bullet: {bulletVisual: .}
)");
    // The second pass reuses the bullet that the first one left inactive at the wall, so it has to
    // be enabled and put back in the middle before its launch. Flying the other way shows that no
    // direction or stopped state is carried over.
    for (const float direction : {1.0f, -1.0f}) {
        bullet->Owner()->SetActive(true);
        bullet->Owner()->SetPosition(Vec2(0, kPlatform.y - 0.2f));
        bullet->Launch(direction, {});
        ASSERT_TRUE(RunUntil([&] { return !bullet->Owner()->IsActive(); }, 3));
        EXPECT_NEAR(bullet->Position().x, kWallX * direction, 1.5f);
    }
}

TEST_F(BulletTest, EachUseGetsItsOwnLifetime) {
    const Ref<Object> bullet = Spawn("{extends: effects/pooled/rifle_bullet, position: [0, 10]}");
    Run(4);
    bullet->SetActive(false);
    bullet->SetActive(true);
    // A lifetime is about seven seconds. Had the four seconds of the first use counted, the bullet
    // would have gone three seconds into the second; instead it is there at 6.9 and gone at 7.1.
    Run(6.9f);
    EXPECT_TRUE(bullet->IsActive());
    Run(0.2f);
    EXPECT_FALSE(bullet->IsActive());
}

TEST_F(BulletTest, AVisualIsFrozenWhileItsParticlesFadeAndThawedAfterwards) {
    const Ref<ObjectVisual> visual = Spawn<ObjectVisual>(R"(
Body: {mass: 3}
ParticleEmitter:
ParticleSytemAnimationController:
ObjectVisual: {rigidbody2D: ., enabledParticle: ., useDelayStopParcticle: true}
)");
    visual->TriggerDestroy();
    // The object outlives its destruction for the fade, between 0.3 and 0.5 seconds, with its body
    // Static. The body must be Dynamic again once the object is inactive, or its next user would
    // get one that cannot move.
    Run(0.3f);
    EXPECT_TRUE(visual->Owner()->IsActive());
    EXPECT_EQ(visual->Get<Body>()->Type(), BodyType::Static);
    Run(0.2f);
    EXPECT_FALSE(visual->Owner()->IsActive());
    EXPECT_EQ(visual->Get<Body>()->Type(), BodyType::Dynamic);
}

using SkillContentCheck = WorldTest;

// Each {} in a message stands for the name of the case's file. "Buildng" is misspelt on purpose,
// to be a tag that the settings lack. The last case expects no refusal: an
// ObjectVisual_SelfDisable is accepted where objVisual is asked for.
TEST_F(SkillContentCheck, RefusesKitPartsThatLackWhatTheyWorkWith) {
    // The file of each part, and every refusal that it earns.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Action_SetActiveEffect: {}", {"Action_SetActiveEffect of '{}': needs an objEffect"}},
        {"Action_Scale: {}", {"Action_Scale of '{}': needs a scaleTarget"}},
        {"Action_GenerateEffectPos: {}", {"Action_GenerateEffectPos of '{}': needs an effectPrefab"}},
        {"Action_GenerateEffect: {}", {"Action_GenerateEffect of '{}': needs an effectPrefab"}},
        {"Action_GenerateEffect: {effectPrefab: effects/shot, effectPositions: [., .], effectSpawnedForce: [[1, 0]]}",
         {"Action_GenerateEffect of '{}': needs an effectSpawnedForce for each of its positions"}},
        {"Action_GenerateEffect_BulletArc: {effectPrefab: effects/shot}",
         {"Action_GenerateEffect_BulletArc of '{}': needs one of its aimTargets for each position"}},
        {"Action_ChargeCounterAttack: {damageTakenPerCharge: 0}",
         {"Action_ChargeCounterAttack of '{}': damageTakenPerCharge must be above 0"}},
        {"Action_MoveOther: {}", {"Action_MoveOther of '{}': needs a HitBox or a forceArea"}},
        {"Action_ActionEnabler: {}", {"Action_ActionEnabler of '{}': needs a targetAction"}},
        {"Action_ApplyStatusEffect_ToOther: {}",
         {"Action_ApplyStatusEffect_ToOther of '{}': needs a HitBox or an applyArea"}},
        {"Action_CallBabyPtera: {}",
         {"Action_CallBabyPtera of '{}': needs a hub with useCharacterSkillEvent",
          "Action_CallBabyPtera of '{}': needs a babyPrefab and trailingParents"}},
        {"Action_GenerateRemoteEnabler: {}", {"Action_GenerateRemoteEnabler of '{}': needs a prefab"}},
        {"Action_Hitbox: {}", {"Action_Hitbox of '{}': needs a HitBox or an overlapHitbox"}},
        {"HitBox: {}\nAction_Hitbox_FollowTarget: {ignoreTags: [Buildng]}",
         {"Action_Hitbox_FollowTarget of '{}': needs a trfObj to chase with",
          "Action_Hitbox_FollowTarget of '{}': settings/tags.yaml has no tag 'Buildng'"}},
        {"HitBox: {}\nAction_Hitbox_GenerateEffect: {useTags: [Buildng]}",
         {"Action_Hitbox_GenerateEffect of '{}': needs a spawnEffect and useTags",
          "Action_Hitbox_GenerateEffect of '{}': settings/tags.yaml has no tag 'Buildng'"}},
        {"HitBox: {}\nAction_Hitbox_GenerateEffectPos: {}",
         {"Action_Hitbox_GenerateEffectPos of '{}': needs an effectPrefab"}},
        {"Action_Raycast_MoveToPos: {}", {"Action_Raycast_MoveToPos of '{}': needs a movedObject"}},
        {"Passive_Aura: {}", {"Passive_Aura of '{}': needs a HitBox or an auraHitbox"}},
        {"Passive_Pulse_OnArea: {}", {"Passive_Pulse_OnArea of '{}': needs a HitBox or an affectedArea"}},
        {"PassiveAction_Stack: {maxStack: 2, objectVisual: [.]}\nObjectVisual: {}",
         {"PassiveAction_Stack of '{}': needs an objectVisual for each charge"}},
        {"ObjectAnimationController: {}", {"ObjectAnimationController of '{}': animator is not set"}},
        {"BulletTintBasedOnSide: {trail: ., colorTrail: [], visual: ., colorVisual: [FFFFFF]}\nTrailRenderer: "
         "{}\nSpriteRenderer: {}",
         {"BulletTintBasedOnSide of '{}': bulletData is not set",
          "BulletTintBasedOnSide of '{}': colorTrail needs a gradient for each side",
          "BulletTintBasedOnSide of '{}': colorVisual needs a colour for each side"}},
        {"Bullet: {}", {"Bullet of '{}': a bullet needs a Body beside it"}},
        {"Explosion_HitDamage: {}", {"Explosion_HitDamage of '{}': needs an `explosionHitBox`"}},
        {"HitBox: {}\nDamagingAOEInFactionWithLastHit: {hitTotal: 0}",
         {"DamagingAOEInFactionWithLastHit of '{}': hitTotal must be above 0",
          "DamagingAOEInFactionWithLastHit of '{}': needs objVisual, whose life it divides"}},
        {"HitBox: {}\nDamagingAOEInFactionWithLastHit: {hitTotal: 1, objVisual: .}\nObjectVisual_SelfDisable: {}", {}},
    };
    // A case's index names its file, so the cases can be reordered freely. All files are added
    // before the relaunch, and one audit then serves every case.
    for (std::size_t i = 0; i < std::size(cases); ++i) AddContent(fmt::format("broken/part_{}", i), cases[i].first);
    Relaunch();
    const std::vector<std::string> mistakes = AuditContent("broken").mistakes;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string file = fmt::format("part_{}", i);
        std::vector<std::string> expected, found;
        for (const std::string& refusal : cases[i].second) {
            // The pattern is known only at run time, so fmt::runtime is needed to get past the
            // compile-time check of format strings.
            expected.push_back(fmt::format(fmt::runtime(refusal), file));
        }
        for (const std::string& mistake : mistakes) {
            const std::string prefix = "broken/" + file + ".yaml:";
            // The prefix includes ".yaml:", so part_1 does not also claim the mistakes of part_10.
            // The search for ": " starts behind the prefix and thus finds the end of the line
            // number, and the 2 skips those two characters.
            if (!mistake.starts_with(prefix)) continue;
            // The line number that follows the file's name depends on where the component stands.
            found.push_back(mistake.substr(mistake.find(": ", prefix.size()) + 2));
        }
        EXPECT_THAT(found, testing::UnorderedElementsAreArray(expected)) << cases[i].first;
    }
}

}  // namespace
}  // namespace tt
