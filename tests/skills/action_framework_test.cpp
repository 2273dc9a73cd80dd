#include "characters/fighters/character_base.h"
#include "characters/units/unit_base.h"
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
    for (const float charges : {1.0f, 2.0f, 2.0f}) {
        Strike(foe, hero, hit);
        EXPECT_EQ(charge->ChargePercentage(), charges);
    }
    for (const int step : {-1, 2, 1}) answer->Execute(step);
    EXPECT_FLOAT_EQ(BlowsTaken(), 1.5f);
    EXPECT_EQ(hero->Owner()->FindChild("Burst")->LocalScale(), Vec3(2, 2, 1));

    Run(1.1f);
    actions->ExecuteAction("Blow");
    EXPECT_FLOAT_EQ(BlowsTaken(), 2.5f);
    EXPECT_EQ(hero->Owner()->FindChild("Burst")->LocalScale(), Vec3(1));
}

TEST_F(ActionTest, AContinuousHitStrikesInEveryFrameAndStepUntilSwitchedOff) {
    int hits = 0;
    foe->unitBase->OnTakeHit.Add(&*foe, [&] { ++hits; });
    actions->ExecuteAction("Grind");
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
    later->SetActive(true);
    Run(0.4f);
    EXPECT_EQ(BlowsTaken(), 0);
    Run(1);
    EXPECT_FLOAT_EQ(BlowsTaken(), 1);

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
    Run(0.3f);
    EXPECT_TRUE(visual->Owner()->IsActive());
    EXPECT_EQ(visual->Get<Body>()->Type(), BodyType::Static);
    Run(0.2f);
    EXPECT_FALSE(visual->Owner()->IsActive());
    EXPECT_EQ(visual->Get<Body>()->Type(), BodyType::Dynamic);
}

}  // namespace
}  // namespace tt
