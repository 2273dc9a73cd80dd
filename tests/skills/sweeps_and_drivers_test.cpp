/*
 * Tests how hits reach their targets through box sweeps and explosions, and how clip events drive
 * a fighter's skills. The sweep tests read health, force and the list of those struck. The series
 * tests use the root object's name as a log: a NotingAction appends its own name when it runs, and
 * Notes reads the log and clears it, so the string gives the order of execution.
 */
#include "characters/fighters/character_skill.h"
#include "characters/fighters/presentation/animation_action_event.h"
#include "characters/units/dummy_test.h"
#include "core/targeting/hit_box.h"
#include "engine/animation/animator.h"
#include "skills/actions/action.h"
#include "skills/animation_skill.h"
#include "skills/hit_sweeps.h"
#include "skills/projectiles/areas/explosion_hit_damage.h"

namespace tt {

/// Notes its own name on the root of its fighter, and may hand over to another series.
class NotingAction : public Action {
public:
    void Execute() override {
        const Ref<Object> root = Owner()->Root();
        // The name is noted before the hand-over, so whatever the new series sets off is logged
        // after this action.
        root->SetName(root->Name() + Owner()->Name());
        if (!_next.empty()) root->GetInChildren<AnimationActionEvent>()->StartActionSeries(_next, true);
    }

private:
    // The series to start after noting; empty for none. Descriptions set it under the key "next",
    // without the underscore.
    std::string _next;

    TT_DESCRIBE(NotingAction, Action, _next)
};
TT_REGISTER(NotingAction)

namespace {

class SweepTest : public DummyTest {
protected:
    Ref<HitBox> box = Spawn<HitBox>("HitBox: {type: Square, size: [30, 4]}");
    // Both layers are included, so the layers do not tell friend from foe; the faction option of
    // the sweep does.
    LayerMask units = LayerMask::Of({"Player", "Enemy"});
};

// Both dummies start at 1000. The blocker loses 80, the other 100: a reduction written into a
// shared hit could spill over, and a second hit through the extra collider would leave 800. The
// force of 4 turns to -4 because the attacker faces left; flipping a shared hit once per target
// would turn it back.
TEST_F(SweepTest, EachFoeGetsItsOwnCopyOfTheHitOnce) {
    const Fighter blocker = Dummy(0);
    const Fighter twoBoxes = Dummy(-4, "$Hurt: {CircleCollider: {trigger: true}}");
    const Fighter attacker = Hero(4);
    attacker->stats->SetIsFacingRight(false);
    blocker->unitBase->SetIsBlocking(true);
    Hit hit = Blow(100, 0, {4, 1});
    // The hit is the one argument of the sweep that refers to the attacker.
    hit.hitSource = attacker->Owner();

    std::vector<Ref<Object>> struck;
    SkillBlast::Skill(struck, box, hit, units, TargetFactionOption::DifferentFaction);
    EXPECT_THAT(struck, testing::SizeIs(2));
    EXPECT_EQ(blocker->unitBase->currentHealth, 920);
    EXPECT_EQ(twoBoxes->unitBase->currentHealth, 900);
    EXPECT_EQ(twoBoxes->rb->Velocity(), Vec2(-4, 1));
}

TEST_F(SweepTest, AnExplosionStrikesOncePerUseAndOutlivesItsSource) {
    const Ref<UnitBase> crate = Crate(-2);
    Vec2 push;
    crate->OnTakeHit.Add(&*crate, [&](Hit& hit, Ref<Object>) { push = hit.force; });
    const auto blast = Spawn<Explosion_HitDamage>(R"(
HitBox: {radius: 3}
Explosion_HitDamage: {explosionHitBox: ., layermaskHit: Enemy, explosionHit: {amount: 100, force: [5, 2]}}
)");
    // Switching the object off and on counts as a new use. The first use comes from spawning, so
    // one call after it brings the crate from 1000 to 800.
    const auto setOffAgain = [&] {
        blast->Owner()->SetActive(false);
        blast->Owner()->SetActive(true);
        Run(0.5f);
    };
    blast->explosionHit.hitSource = box->Owner();
    Run(0.5f);
    setOffAgain();
    EXPECT_EQ(crate->currentHealth, 800);
    // The crate stands to the left of the blast, so the push of 5 is turned to -5, away from the
    // centre.
    EXPECT_EQ(push, Vec2(-5, 2));

    blast->forceType = HitForceType::Forward;
    DestroyNow(box->Owner());
    setOffAgain();
    // With its source destroyed, a third use must run without dealing damage; another strike would
    // leave 700.
    EXPECT_EQ(crate->currentHealth, 800);
}

class SkillBridgeTest : public DummyTest {
protected:
    /// The actions that have run since the last call.
    std::string Notes() {
        std::string notes = fighter->Owner()->Name();
        fighter->Owner()->SetName("");
        return notes;
    }

    std::string Step(int events) {
        for (int i = 0; i < events; ++i) relay->ExecuteActionSet();
        return Notes();
    }

    // Clears the name that the fighter was spawned with, which would otherwise head the first log.
    void SetUp() override { Notes(); }

    Fighter fighter = Dummy(0, R"(
ActionController:
$Visual:
  AnimationActionEvent: {resetActionSeriesName: Reset}
  AnimationSkillAction: {skillAActionSeriesName: First}
children:
  a: {NotingAction: }
  b: {NotingAction: {next: Second}}
  c: {NotingAction: }
  r: {NotingAction: }
  First: {ActionSeries: {actionSets: [$a, $b, $a]}}
  Second: {ActionSeries: {actionSets: [$c, $a]}}
  Reset: {ActionSeries: {actionSets: [$r]}}
)");
    // Initialised from fighter, so it must stay declared after it.
    Ref<AnimationActionEvent> relay = fighter->GetInChildren<AnimationActionEvent>();
};

TEST_F(SkillBridgeTest, EachClipEventRunsOneSetAcrossHandOvers) {
    fighter->skill->OnSkillAttack.Raise();
    // Starting First logs r from Reset, then a and b run. b hands over to Second, which logs r
    // again, then c and a. First's last a is dropped, and the two events of the six that run no
    // set add nothing.
    EXPECT_EQ(Step(6), "rabrca");
    relay->StartActionSeries("Second", true);
    EXPECT_EQ(Step(1), "rc") << "a hand-over from outside a set loses no event";
}

TEST_F(SkillBridgeTest, OnlyAHitThatStaggersBreaksTheSkillOff) {
    const Fighter foe = Hero(4);
    fighter->skill->OnSkillAttack.Raise();
    Hit hit = Blow(1, 140);
    hit.hitType = AttackType::Skill;
    Strike(foe, fighter, hit);
    EXPECT_EQ(Step(1), "ra");
    hit.staggerGive = 160;
    Strike(foe, fighter, hit);
    EXPECT_FALSE(fighter->stats->isUsingSkill);
    // The stagger of 160 ends the series and runs Reset once; neither of the two events reaches b.
    // The blow of 140 before it left the series running.
    EXPECT_EQ(Step(2), "r");
}

TEST_F(SweepTest, TheClipDrivenUltimateHoldsItsStateAndThenUndoesIt) {
    const Fighter fighter = Dummy(0, "$Visual: {AnimationSkill: }");
    Stats& stats = *fighter->stats;
    fighter->skill->OnSkillUltimate.Raise();
    // Cleared by hand, so the check below passes only if the running skill sets the flag again.
    stats.isUltimate = false;
    Run(0.5f);
    EXPECT_TRUE(stats.isUltimate && fighter->unitBase->isFullInvulnerable);
    EXPECT_TRUE(fighter->GetInChildren<Animator>()->IsUnscaled());

    fighter->GetInChildren<AnimationSkill>()->ActionSkill("SkillUReset");
    // The gap outlasts the ultimate itself: it still holds 0.9 s after the reset and is over by
    // 1.1 s.
    Run(0.9f);
    EXPECT_FALSE(stats.isUltimate || fighter->unitBase->isFullInvulnerable);
    EXPECT_TRUE(stats.isUltimateGap);
    Run(0.2f);
    EXPECT_FALSE(stats.isUltimateGap);
}

}  // namespace
}  // namespace tt
