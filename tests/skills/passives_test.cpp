/*
 * Tries passives by what they do to stacks, speed, damage and health. Small kits written as YAML
 * are put on a tyrannosaur through PlaceWith, blows or named actions set them off, and the passive
 * is then read back from the fighter's children. The later tests place finished heroes, to check
 * that their content wires the same parts together. Many checks hang on time, so the lengths of
 * the runs are chosen to fall just before and just after a moment of change. Loops that place
 * fighters destroy them before the next pass, so that no aura or counter reaches into it.
 */
#include "characters/fighters/character_base.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/status/character_status_effect.h"
#include "engine/render/particle_emitter.h"
#include "skills/kit_test.h"
#include "skills/passives/forms/character_transformer.h"
#include "skills/passives/stacks/passive_stack.h"
#include "skills/passives/triggers/passive_action.h"

namespace tt {

namespace {

class PassivesTest : public KitTest {
protected:
    // A hit with nothing but its amount set. Blow(40) costs 40 health where no passive alters it,
    // and Blow(0) still counts as being hit, which is enough to set off a counter.
    static Hit Blow(float amount) {
        Hit hit;
        hit.amount = amount;
        return hit;
    }
};

// The area is 16 wide and centred on its owner, so it reaches 8 to each side and covers both the
// ally at -6 and the foe at 6. It runs once for each faction, since the sides are relative to the
// owner.
TEST_F(PassivesTest, AnAuraReachesItsOwnSideAndAPulseTheOther) {
    const std::string kit = R"(
        Area: {HitBox: {type: Square, size: [16, 8]}}
        Aura: {Passive_Aura: {auraHitbox: $Area, statusEffectType: CharacterMoveSpeed, statusEffectValue: .2,
               isapplyToSameFaction: true, targetFactionOption: SameFaction, targetTagOption: Friendly}}
        Pulse: {Passive_Pulse_OnArea: {affectedArea: $Area, statusEffectType: CharacterMoveSpeed, statusEffectValue: -.3,
                statusEffectDuration: 5, pulseInterval: 1, passiveDelayDuration: .5}})";
    for (const auto& [side, other] : {std::pair{Faction::Player, Faction::Enemy}, {Faction::Enemy, Faction::Player}}) {
        const Fighter ally = Place(kRex, -6, side), foe = Place(kRex, 6, other), owner = PlaceWith(kit, 0, side);
        // The pulse waits its delay and then a whole interval, .5 + 1 = 1.5 seconds. Nothing may
        // have reached the foe after one second, and the slowing must be there after one and a
        // half.
        Run(1);
        EXPECT_EQ(foe->move->speedBoostPercentage, 0);
        Run(0.5f);
        EXPECT_FLOAT_EQ(foe->move->speedBoostPercentage, -0.3f);
        EXPECT_FLOAT_EQ(ally->move->speedBoostPercentage, 0.2f);
        // The owner stands inside its own area but does not count as its own ally.
        EXPECT_EQ(owner->move->speedBoostPercentage, 0);

        DestroyNow(owner->Owner());
        Run(0.4f);
        EXPECT_FLOAT_EQ(ally->move->speedBoostPercentage, 0.2f) << "an aura lingers for half a second";
        Run(0.2f);
        EXPECT_EQ(ally->move->speedBoostPercentage, 0);
        DestroyNow(ally->Owner());
        DestroyNow(foe->Owner());
    }
}

// Each hit is dealt at the level held before it, and only then adds 3 stacks. From 0, 3, 6 and 7
// stacks the levels are 0, 1, 2 and 2, at a quarter off for each: 40, 30, 20 and 20. The cap of 7
// cuts the third gain, from 9.
TEST_F(PassivesTest, StacksSetTheLevelDecayWhenIdleAndCanBeHeld) {
    const Fighter fighter = PlaceWith(R"(
        Pain: {PassiveStackModifier_OnTakeHit: {stackIncrease: 3, stackStartDecayDelay: 1},
               Passive_Stack: {statusEffectType: DamageHitTaken, maxStack: 7, stackPerLevel: 3, statusEffectValuePerLevel: -.25}}
        Hold: {Action_Passive_StackPassive_MaxStack: {maxStackDuration: 1}}
        Lower: {Action_Passive_Stack_SetMaxStack: {maxStackAmount: 2}})",
                                      -5);
    const Fighter foe = Place(kRex, 5, Faction::Enemy);
    Passive_Stack& stacks = *fighter->GetInChildren<Passive_Stack>();
    for (int i = 0; i < 4; ++i) Strike(foe, fighter, Blow(40));
    EXPECT_FLOAT_EQ(HealthLost(fighter), 40 + 30 + 20 + 20);
    EXPECT_EQ(stacks.CurrentStack(), 7);

    // Decay starts after a second without a hit and has taken two stacks by now. Five stacks at
    // three to a level are one whole level.
    Run(3.5f);
    EXPECT_EQ(stacks.CurrentStack(), 5);
    EXPECT_EQ(stacks.CurrentLevel(), 1);

    // Holding fills the stacks to the maximum for one second. During it neither the loss of 3 nor
    // the lower cap may show.
    Do(fighter, "Hold");
    Run(0.5f);
    stacks.AddStack(-3);
    Do(fighter, "Lower");
    EXPECT_EQ(stacks.CurrentStack(), 7);
    // By now 1.1 seconds have passed and the hold is over, so the next change of the stacks has to
    // bring them down to the new cap of 2.
    Run(0.6f);
    stacks.AddStack(-1);
    EXPECT_EQ(stacks.CurrentStack(), 2);
}

TEST_F(PassivesTest, AnAddedStackCountsOnceOrOnceForEachStackThereIs) {
    struct Case {
        int added;
        bool isForEachStack;
        int before, after;
    };
    // With the flag set, the amount is multiplied by the stacks already there: 3 + 2 × 3 = 9, and
    // 3 - 1 × 3 = 0. On an empty stack even 4 for each adds nothing. The maximum of 20 is high
    // enough not to interfere.
    for (const auto& [added, isForEachStack, before, after] :
         {Case{2, false, 3, 5}, Case{2, true, 3, 9}, Case{-1, true, 3, 0}, Case{4, true, 0, 0}}) {
        const Fighter fighter =
            PlaceWith(fmt::format("Count: {{Passive_Stack: {{maxStack: 20}}, Action_Passive_Stack_AddStack: "
                                  "{{addedStackAmount: {}, isAddedStackMultiplicative: {}}}}}",
                                  added, isForEachStack),
                      0);
        const Ref<Passive_Stack> stacks = fighter->GetInChildren<Passive_Stack>();
        stacks->AddStack(before);
        Do(fighter, "Count");
        EXPECT_EQ(stacks->CurrentStack(), after) << added << (isForEachStack ? " for each" : "") << " on " << before;
        DestroyNow(fighter->Owner());
    }
}

// The passive gives .5 at first. Stacks are then added and the effect removed with no frame in
// between, so what the passive is worth has already grown past what it gave. Taking back the
// larger value would push the damage below its base.
TEST_F(PassivesTest, EndingAStackEffectTakesBackWhatItGaveAndNotWhatItHasBecome) {
    const Fighter fighter =
        PlaceWith("Rage: {Passive_Stack: {statusEffectValue: .5, statusEffectValuePerLevel: 1}}", 0);
    EXPECT_FLOAT_EQ(fighter->charBase->CurrentDamage(), fighter->charBase->BaseDamage() * 1.5f);
    const Ref<Passive_Stack> stacks = fighter->GetInChildren<Passive_Stack>();
    stacks->AddStack(3);
    stacks->RemoveStausEffect(fighter->Get<CharacterStatusEffect>());
    Frame();
    EXPECT_FLOAT_EQ(fighter->charBase->CurrentDamage(), fighter->charBase->BaseDamage());
}

// Two stacks at a quarter off each halve the blow of 40 to 20. The result needs the effect put
// back exactly once: lost at death it would be 40, and doubled it would be 0.
TEST_F(PassivesTest, ARevivedFighterHasItsPassiveAgainAtTheLevelThatItHad) {
    const Fighter fighter =
        PlaceWith("Hide: {Passive_Stack: {statusEffectType: DamageHitTaken, statusEffectValuePerLevel: -.25}}", -5);
    const Fighter foe = Place(kRex, 5, Faction::Enemy);
    fighter->GetInChildren<Passive_Stack>()->AddStack(2);
    fighter->unitBase->ReceiveInstantDamage(fighter->unitBase->maxHealth);
    Run(0.2f);
    // Revive is called on a unit already marked alive, so the flag has to be set first here.
    fighter->unitBase->isAlive = true;
    fighter->unitBase->Revive();
    Run(6);
    Strike(foe, fighter, Blow(40));
    EXPECT_FLOAT_EQ(HealthLost(fighter), 20);
}

// The two stand 8 units apart, within each other's radius of 10, so each answer sets off the next.
// With the cooldown each answers once, and the exchange stops when the first is struck again.
// Without it each spends its three charges.
TEST_F(PassivesTest, TwoCountersAnswerEachOtherOnlyWhileTheyHaveChargesAndAreReady) {
    for (const auto& [useCooldown, answers] : {std::pair{true, 1}, {false, 3}}) {
        const std::string kit = fmt::format(R"(
            Answer: {{HitBox: {{radius: 10}}, Action_Hit: {{hit: {{amount: 1}}}}}}
            Counter: {{PassiveAction_Stack: {{actions: $Answer, maxStack: 3}}, PassiveOnHitted: {{useCooldown: {}}}}})",
                                            useCooldown);
        const Fighter left = PlaceWith(kit, -4), right = PlaceWith(kit, 4, Faction::Enemy);
        Strike(left, right, Blow(0));
        for (const Fighter& each : {left, right}) {
            EXPECT_FLOAT_EQ(HealthLost(each), static_cast<float>(answers) * each->charBase->BaseDamage());
        }
        // Just over five seconds bring one charge back. After one answer that is 3 - 1 + 1 = 3,
        // and after three it is 3 - 3 + 1 = 1, hence 4 less the answers.
        Run(5.1f);
        EXPECT_EQ(left->GetInChildren<PassiveAction_Stack>()->CurrentStack(), 4 - answers);
        DestroyNow(left->Owner());
        DestroyNow(right->Owner());
    }
}

// The blow at half a second finds the counter not ready. The next comes 1.1 seconds after the
// answer but only 0.6 after the refused blow, so a refused blow must not start the wait again.
TEST_F(PassivesTest, ACounterIsReadyAgainASecondAfterItAnswers) {
    const Fighter fighter = PlaceWith(R"(
        Answer: {HitBox: {radius: 10}, Action_Hit: {hit: {amount: 1}}}
        Counter: {PassiveAction_Stack: {actions: $Answer, maxStack: 3}, PassiveOnHitted: {}})",
                                      -4);
    const Fighter foe = Place(kRex, 4, Faction::Enemy);
    // The seconds before each blow, and the answers that the foe has had after it.
    for (const auto& [wait, answers] : {std::pair{0.0f, 1}, {0.5f, 1}, {0.6f, 2}}) {
        Run(wait);
        Strike(foe, fighter, Blow(0));
        EXPECT_FLOAT_EQ(HealthLost(foe), static_cast<float>(answers) * fighter->charBase->BaseDamage()) << wait;
    }
}

// A quarter off 4 seconds is 3, and a second use must not take off another. At 1.4 seconds the
// first use would have run out, so the interval is still 3 only because the second began its own
// second. That one is over 1.1 seconds after it started.
TEST_F(PassivesTest, ARepeatedChangeOfTickRestartsAndDoesNotAddUp) {
    const Fighter fighter = PlaceWith(R"(
        Tick: {PassiveAction_OnTick: {tickInterval: 4}}
        Hurry: {Action_PassiveAction_OnTick_ChangeTickTemporary: {tickChangeValue: -.25, tickChangeDuration: 1}})",
                                      0);
    const Ref<PassiveAction_OnTick> tick = fighter->GetInChildren<PassiveAction_OnTick>();
    for (int use = 0; use < 2; ++use) {
        Do(fighter, "Hurry");
        Run(0.7f);
        EXPECT_FLOAT_EQ(tick->CurrentTickInterval(), 3);
    }
    Run(0.4f);
    EXPECT_FLOAT_EQ(tick->CurrentTickInterval(), 4);
}

// Wait does nothing, so the form runs its two seconds; Change turns him back, and Drain takes a
// stack away, which the listener answers. One fighter goes through all three, so anything left by
// one ending would spoil the next.
TEST_F(PassivesTest, ATimedFormEndsForGoodHoweverItEnds) {
    const Fighter fighter = PlaceWith(R"(
        Form: {CharacterTransformer_DurationBased: {transoformRevertDelay: 2}, Passive_Stack: {},
               CharacterTramsformer_DurationBased_Passive_StackListener: {}}
        Change: {Action_TransformCharacter: {}}
        Drain: {Action_Passive_Stack_AddStack: {addedStackAmount: -1}}
        Wait: {Action_Delay: {}})",
                                      0);
    const Ref<CharacterTransformer> form = fighter->GetInChildren<CharacterTransformer>();
    for (const std::string_view ending : {"Wait", "Change", "Drain"}) {
        SCOPED_TRACE(ending);
        Do(fighter, "Change");
        Run(1);
        EXPECT_TRUE(fighter->skill->energyChargeDisable);
        EXPECT_NEAR(fighter->skill->percentUltiTimeLeft, 0.5f, 0.02f);
        Do(fighter, ending);
        EXPECT_EQ(form->IsAlterFormNow(), ending == "Wait");
        // This passes the two-second mark, so a timer left over from a form that was ended early
        // would show itself here.
        Run(1.5f);
        EXPECT_FALSE(form->IsAlterFormNow() || fighter->skill->energyChargeDisable);
    }
}

// The same skill switches the form on and off. The third use shows that the parts come back after
// having been hidden.
TEST_F(PassivesTest, RidazWearsItsRageOnlyInItsOtherForm) {
    const Fighter hero = Place("fighters/ridaz/ridaz", 0);
    const Ref<CharacterTransformer> form = hero->GetInChildren<CharacterTransformer>();
    const auto shown = [&] {
        std::vector<bool> parts;
        for (const char* part : {"rage-wings", "rage-crown", "rage-eye", "rage-fist", "rage-tail"}) {
            parts.push_back(hero->Owner()->FindDescendant(part)->IsActive());
        }
        return parts;
    };
    EXPECT_THAT(shown(), testing::Each(false));
    for (const bool isAlter : {true, false, true}) {
        ASSERT_TRUE(PlaySkill(hero, WhichSkill::SkillD));
        ASSERT_EQ(form->IsAlterFormNow(), isAlter);
        Run(1);
        EXPECT_THAT(shown(), testing::Each(isAlter));
    }
}

TEST_F(PassivesTest, TheCarnotaurGathersSteamOnceForEachStretchOfHisSprint) {
    const Fighter hero = Place("fighters/carnotaur/carnotaur", -14);
    const Ref<Passive_Stack> steam = hero->GetInChildren<Passive_Stack>();
    // He sprints from his first step, and each stack takes .45 seconds of it.
    for (const auto& [walked, stacks] : {std::pair{0.35f, 0}, {0.25f, 1}, {0.45f, 2}, {0.45f, 3}}) {
        Walk(hero, 1, walked);
        EXPECT_EQ(steam->CurrentStack(), stacks) << Time::Now();
    }
}

TEST_F(PassivesTest, TheScytheclawsEdgeSparklesFromItsFirstLevelOn) {
    const Fighter hero = Place("fighters/scytheclaw/scytheclaw", 0);
    const Ref<Object> edge = hero->Owner()->FindDescendant("Keen Edge");
    const Ref<Passive_Stack> stacks = edge->Get<Passive_Stack>();
    // Six stacks make a level.
    for (const auto& [added, isSparkling] : {std::pair{5, false}, {1, true}, {3, true}, {-4, false}}) {
        stacks->AddStack(added);
        Run(0.5f);
        EXPECT_EQ(edge->Get<ParticleEmitter>()->ParticleCount() > 0, isSparkling) << stacks->CurrentStack();
        Run(0.5f);
    }
}

// Each hero plays the same combo plain and prepared, against a new foe each time, and must deal
// over 15 percent more when prepared.
TEST_F(PassivesTest, StacksAndFormsMakeTheHeroesCombosHarder) {
    const std::pair<std::string, std::function<void(Fighter)>> kCases[] = {
        {"fighters/carnotaur/carnotaur", [&](Fighter hero) { Walk(hero, 1, 1.5f); }},
        {"fighters/scytheclaw/scytheclaw", [](Fighter hero) { hero->GetInChildren<Passive_Stack>()->AddStack(9); }},
        {"fighters/apex/apex", [&](Fighter hero) { PlaySkill(hero, WhichSkill::SkillU); }},
        {"fighters/ridaz/ridaz", [&](Fighter hero) { PlaySkill(hero, WhichSkill::SkillD); }},
    };
    for (const auto& [path, prepare] : kCases) {
        std::vector<float> dealt;
        for (const bool isPrepared : {false, true}) {
            // The foe starts far off, at 20, so that a skill used only to prepare the hero is not
            // meant to count as combo damage.
            const Fighter hero = Place(path, -14), foe = Place(kRex, 20, Faction::Enemy);
            if (isPrepared) prepare(hero);
            // Taken from where the hero is now, because preparing may have moved him; both combos
            // then start 6 units from the foe.
            foe->Owner()->SetPosition(Vec2(hero->Position().x + 6, foe->Position().y));
            PlayCombo(hero);
            dealt.push_back(HealthLost(foe));
            DestroyNow(hero->Owner());
            DestroyNow(foe->Owner());
        }
        EXPECT_GT(dealt[1], dealt[0] * 1.15f) << path;
    }
}

}  // namespace

}  // namespace tt
