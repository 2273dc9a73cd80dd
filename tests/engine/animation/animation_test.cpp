/*
 * Tests the animator, the clip player and the leg and tail helpers by spawning small objects from
 * YAML, stepping time and reading back poses and events. The fixture builds one beast from the two
 * texts below, whose clip events call a recording component. Tests set parameters or play states,
 * then use Update for an exact step of one animator, or Run and Frame to move the world. Expected
 * poses are rest pose plus key, so numbers in the clips, in Beast and in the expectations have to
 * change together.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/content/audit.h"
#include "engine/physics/physics.h"
#include "support/world_test.h"

namespace tt {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Clips reach Note, color and mood by name through TT_DESCRIBE, so renaming one of them breaks the
// YAML in the tests below.
class ClipNotes : public Component {
public:
    void Note(const std::string& text) {
        notes.push_back(text);
        if (onNote) onNote(text);
    }
    // Empties the list as it returns it, so an expectation sees just the events since the previous
    // Take.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;
    std::function<void(const std::string&)> onNote;
    Color color;
    std::string mood = "calm";

    TT_DESCRIBE(ClipNotes, Component, Note, color, mood)
};
TT_REGISTER(ClipNotes)

namespace {

// Keys are offsets from the rest pose: with the jaw resting at 10, bite ends at 10 - 40 = -30 and
// hurt holds 10 + 60 = 70. Without a given length the last key or event sets it, 0.2 seconds for
// bite. The beast has no horn, and the question mark lets that key pass.
constexpr char kClips[] = R"(
type: ClipSet
clips:
  idle: {loop: true, length: 1}
  walk: {loop: true, length: .1, events: {0: Note left, .05: Note right}}
  bite:
    jaw.angle: {0: 0, .2: -40 linear}
    jaw.x: 1
    horn?.angle: 5
    events: {0: Note open, .1: Note shut tight, .2: Note done}
  hurt: {length: .5, jaw.angle: 60, events: {0: Note ouch}}
)";

// A fade of 0 makes changes of state immediate, so poses can be compared exactly. The clip set has
// no fly clip, so the first transition leads to a missing optional state and must be passed over.
constexpr char kController[] = R"(
type: AnimatorController
clips: test/clips
fade: 0
parameters: {Pace: float, Attack: trigger, Hit: trigger, Fly: bool, Stunned: bool}
states:
  idle: {}
  walk: {speed: Pace}
  bite: {next: idle}
  hurt: {next: idle}
  fly: {optional: true}
groups: {free: [idle, walk]}
transitions:
  any -> fly: Fly
  any -> hurt: Hit or Stunned
  free -> bite: Attack
  idle -> walk: Pace != 0
)";

class AnimationTest : public WorldTest {
protected:
    void SetUp() override {
        AddContent("test/clips", kClips);
        AddContent("test/controller", kController);
        animator = Beast("");
        notes = animator->Get<ClipNotes>();
        jaw = animator->Owner()->FindDescendant("jaw");
    }
    // The fields are pasted into the Animator map, so they are YAML entries without outer braces,
    // or empty. Two receivers on one object show that an event reaches both. The jaw rests at x 2
    // and angle 10 rather than 0, so a key that replaced the rest pose instead of adding to it
    // would show.
    Ref<Animator> Beast(const std::string& fields) {
        return Spawn<Animator>("{Animator: {controller: test/controller, " + fields +
                               "}, ClipNotes: {}, ClipNotes#2: {}, "
                               "children: {skull: {children: {jaw: {position: [2, 0], angle: 10}}}}}");
    }
    float JawAngle() const { return jaw->LocalAngles().z; }

    Ref<Animator> animator;
    Ref<ClipNotes> notes;
    Ref<Object> jaw;
};

TEST_F(AnimationTest, EveryEventFiresOnceAndInOrderAtAnyFrameLength) {
    // The last step, 5 seconds, swallows the whole 0.2 second clip at once. A round has to end in
    // idle, because Attack is taken only from idle or walk and the next round sets it again.
    for (const float frame : {0.001f, kFrame, 0.1f, 0.2f, 5.0f}) {
        animator->SetTrigger("Attack");
        for (float time = 0; time < 1; time += frame) animator->Update(frame);
        for (const Ref<ClipNotes>& receiver : animator->Owner()->GetAll<ClipNotes>()) {
            EXPECT_THAT(receiver->Take(), ElementsAre("open", "shut tight", "done")) << frame;
        }
        EXPECT_EQ(animator->StateName(), "idle");
    }
}

TEST_F(AnimationTest, ALongFrameRunsThroughSeveralLoopsInEitherDirection) {
    // Speed 2 turns 0.11 seconds into 0.22 of clip time, which crosses 0, .05, .1, .15 and .2.
    // Going back 0.09 from there, .02 into a loop, crosses the start of that loop and then .05 of
    // the one before.
    animator->SetFloat("Pace", 2);
    animator->Update(0.11f);
    EXPECT_THAT(notes->Take(), ElementsAre("left", "right", "left", "right", "left"));
    animator->SetFloat("Pace", -1);
    animator->Update(0.09f);
    EXPECT_THAT(notes->Take(), ElementsAre("left", "right"));
}

TEST_F(AnimationTest, AnEventSeesThePoseOfItsOwnMoment) {
    std::vector<float> angles;
    // The handler reads the jaw while the single Update is still running, so the pose has to be
    // set to the event's own time: 10, then 10 - 20 halfway, then 10 - 40.
    notes->onNote = [&](const std::string&) { angles.push_back(JawAngle()); };
    animator->SetTrigger("Attack");
    animator->Update(1);
    EXPECT_THAT(angles, ElementsAre(10, -10, -30));
}

TEST_F(AnimationTest, NoEventFiresFromAClipThatAHandlerHasLeft) {
    const std::function<void(Ref<Animator>)> exits[] = {
        [](auto it) { it->Play("idle"); }, [](auto it) { it->Rebind(); },
        [](auto it) { it->Owner()->SetActive(false); }, [](auto it) { DestroyNow(it->Owner()); }};
    for (const auto& leave : exits) {
        const Ref<Animator> beast = Beast("");
        int count = 0;
        beast->Get<ClipNotes>()->onNote = [&](const std::string&) {
            if (++count == 1) leave(beast);
        };
        beast->SetTrigger("Attack");
        // At speed 30 the clip lasts less than 0.007 seconds, so the handler can leave on the
        // first event while the other two are due in the same frame.
        beast->SetSpeed(30);
        Run(0.1f);
        EXPECT_EQ(count, 1) << &leave - exits;
    }
}

TEST_F(AnimationTest, TriggersLatchAndOnlyTheyRestartAState) {
    animator->SetBool("Fly", true);  // It has no such clip.
    animator->SetBool("Stunned", true);
    animator->SetTrigger("Attack");
    // Attack has to wait, since bite is entered only from the free group. Stunned stays true over
    // these frames, yet hurt does not start anew, so ouch comes once.
    Run(0.1f);
    EXPECT_THAT(notes->Take(), ElementsAre("ouch"));
    animator->SetBool("Stunned", false);
    // Unlike the bool, the trigger restarts hurt in the middle, hence a second ouch. Once hurt has
    // run its 0.5 seconds and given way to idle, the Attack latched at the start is taken.
    animator->SetTrigger("Hit");
    Run(2);
    EXPECT_THAT(notes->Take(), ElementsAre("ouch", "open", "shut tight", "done"));
}

TEST_F(AnimationTest, ReactivationRestartsWhereDisablingOnlyPauses) {
    animator->SetTrigger("Hit");
    Frame();
    animator->SetEnabled(false);
    // This is longer than the 0.5 seconds of hurt, so the state would have changed if time had
    // gone on while disabled.
    Run(1);
    animator->SetEnabled(true);
    Frame();
    EXPECT_EQ(animator->StateName(), "hurt");

    // One trigger is set before the object goes inactive and one while it is, and neither may
    // survive the return.
    animator->SetTrigger("Attack");
    animator->Owner()->SetActive(false);
    animator->SetTrigger("Hit");
    animator->Owner()->SetActive(true);
    Frame();
    EXPECT_EQ(animator->StateName(), "idle");
    EXPECT_EQ(JawAngle(), 10);
}

TEST_F(AnimationTest, OnlyUnscaledAnimatorsRunWhileTimeStands) {
    const Ref<Animator> unscaled = Beast("unscaled: true");
    Time::SetScale(0);
    for (const Ref<Animator>& each : {animator, unscaled}) each->SetTrigger("Attack");
    Run(1);
    EXPECT_EQ(animator->StateProgress(), 0);
    EXPECT_EQ(unscaled->Get<ClipNotes>()->notes.size(), 3);
}

TEST_F(AnimationTest, WhatIsNoLongerKeyedFadesToRestAndIsThenLeftAlone) {
    animator->Play("hurt");
    // Poses the jaw at 70 without moving time, so the fade has a distance to cover.
    animator->Update(0);
    animator->CrossFade("idle", 0.2f);
    animator->Update(0.1f);
    EXPECT_THAT(JawAngle(), AllOf(testing::Gt(11), testing::Lt(69)));
    animator->Update(0.1f);
    EXPECT_EQ(JawAngle(), 10);
    // The idle clip has no key for the jaw. Once the fade is over the animator must stop writing
    // to it, or 33 would be pulled back to 10.
    jaw->SetLocalAngle(33);
    Run(0.1f);
    EXPECT_EQ(JawAngle(), 33);
}

TEST_F(AnimationTest, AKeyHoldsItsPartAgainstTheGameWhichKeepsTheRestOfTheBone) {
    animator->Play("hurt");
    Frame();
    jaw->SetLocalAngle(33);
    // The hurt clip keys the angle alone, so the 33 is overwritten while this position stays.
    jaw->SetLocalPosition(Vec2(3, 1));
    Frame();
    EXPECT_EQ(JawAngle(), 70);
    EXPECT_EQ(Vec2(jaw->LocalPosition()), Vec2(3, 1));
}

TEST_F(AnimationTest, ACopyMadeInMidClipKnowsTheRestPose) {
    animator->Play("hurt");
    Frame();
    // The jaw stands at 70 now. A copy that took its current pose for the rest pose would go back
    // to 70 on Rebind.
    const Ref<Object> copy = Instantiate(animator->Owner());
    copy->Get<Animator>()->Rebind();
    EXPECT_EQ(copy->FindDescendant("jaw")->LocalAngles().z, 10);
    EXPECT_EQ(JawAngle(), 70);
}

TEST_F(AnimationTest, ClipsAreReplacedBySetAndByInstanceAndOffsetsAreScaled) {
    // The base entry brings in the shared set and the entries beside it replace clips for this
    // beast alone. Through like, bite keeps the old keys but has gulp as its one event, and giving
    // fly a clip makes the optional state exist.
    const Ref<Animator> big =
        Beast("offsetScale: 3, clips: {base: test/clips, bite: {like: bite, events: {0: Note gulp}}, fly: idle}");
    EXPECT_EQ(big->CountEvents("bite", "Note", "gulp"), 1);
    EXPECT_TRUE(big->HasState("fly"));
    big->Play("bite");
    Frame();
    // Rest x 2 plus key 1 times offsetScale 3.
    EXPECT_EQ(big->Owner()->FindDescendant("jaw")->LocalPosition().x, 5);

    big->OverrideClip("bite", "hurt");
    EXPECT_EQ(big->CountEvents("bite", "Note", "ouch"), 1);
    EXPECT_EQ(animator->EventsOf("bite").size(), 3);
}

TEST_F(AnimationTest, KeysAreJoinedAsTheirEaseSays) {
    // The eases are cubic: in gives 8 * 0.5^3 = 1 at half time and out gives 8 - 1 = 7. A loop of
    // length 2 with its last key at 1 spends the rest returning to the first key, so 1.5 reads 4.
    // In the last case x reads y one second earlier, which wraps round to the key of 8, and the
    // gain makes it -8.
    const struct {
        std::string clip;
        float time;
        float value;
    } cases[] = {
        {".x: {0: 0, 1: 8 linear}", 0.25f, 2},
        {".x: {0: 0, 1: 8 in}", 0.5f, 1},
        {"ease: out, .x: {0: 0, 1: 8}", 0.5f, 7},
        {".x: {0: 0, 1: 8 hold}", 0.99f, 0},
        {".x: {0: 0, 1: 8 back}", 0.58f, 8.8f},
        {".x: {0: 0, 1: 1, 2: 2, 3: 3}", 1.25f, 1.25f},  // No pause at a key on the way.
        {".x: {0: 0, 1: 8, 2: 8, 3: 0}", 1.5f, 8},       // No bulge between equal keys.
        {"loop: true, length: 2, .offset: {0: 0 0, 1: [8, 1]}", 1.5f, 4},
        {"loop: true, length: 2, .y: {0: 0, 1: 8}, .x: {like: .y, delay: 1, gain: -1}", 0, -8},
    };
    for (const auto& [clip, time, value] : cases) {
        const Ref<ClipPlayer> player = Spawn<ClipPlayer>("ClipPlayer: {play: a, clips: {a: {" + clip + "}}}");
        player->Update(time);
        EXPECT_NEAR(player->Position().x, value, 0.01) << clip;
    }
}

TEST_F(AnimationTest, APlayerKeysFieldsAndActivityAndKeepsItsLastPose) {
    // A clip can name a component by its base type: the key for Collider enables the BoxCollider.
    const Ref<ClipPlayer> player = Spawn<ClipPlayer>(R"(
ClipNotes: {}
BoxCollider: {enabled: false}
children: {Glow: {active: false}}
ClipPlayer:
  clips:
    flare:
      .alpha: {0: 1, 1: 0}
      .mood: {0: wary, .5: very angry}
      .BoxCollider.size: {0: 1, 1: 9 1}
      .Collider.enabled: true
      Glow.active: {0: false, .5: true})");
    const Ref<ClipNotes> fields = player->Get<ClipNotes>();
    player->Play("flare");
    Run(0.25f);
    EXPECT_EQ(fields->mood, "wary");
    // The box does not reach x = 4 yet. At the end it is 9 wide, 4.5 to either side, and covers
    // the point.
    EXPECT_FALSE(Physics::OverlapCircle({4, 0}, 0, LayerMask::Everything()));
    // Only alpha is keyed, so this red has to survive into the final colour.
    fields->color.r = 0.5f;
    Run(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(fields->mood, "very angry");
    EXPECT_EQ(fields->color, (Color{0.5f, 1, 1, 0}));
    EXPECT_TRUE(player->Owner()->Child(0)->IsActive());
    EXPECT_TRUE(Physics::OverlapCircle({4, 0}, 0, LayerMask::Everything()));
}

TEST_F(AnimationTest, APlantedFootStaysPutAndLevelWhateverTheBodyDoes) {
    // The foot rests at x .2 + .8 - 1 = 0 and y 3 - 1.3 - 1.5 = .2. Its step of .1 is doubled by
    // offsetScale and mirrored by the scale of -1, which gives the target (-0.2, 0.2) while the
    // body sinks and tilts.
    const Ref<ClipPlayer> player = Spawn<ClipPlayer>(R"(
scale: [-1, 1]
ClipPlayer:
  play: crouch
  offsetScale: 2
  clips:
    crouch: {body.offset: {0: 0 0, 1: .2 -.3}, body.angle: {0: 0, 1: -25}, foot.step: .1 0}
    leap: {body.y: 1, foot.plant: 0}
children:
  body:
    position: [0, 3]
    children:
      thigh: {position: [.2, 0], children: {shin: {position: [.8, -1.3], children: {foot: {position: [-1, -1.5], LegIk: {}}}}}})");
    const Ref<Object> foot = player->Owner()->FindDescendant("foot");
    for (int frame = 0; frame < 5; ++frame) {
        player->Update(0.2f);
        EXPECT_NEAR(distance(Vec2(foot->Position()), Vec2(-0.2f, 0.2f)), 0, 1e-3);
        EXPECT_NEAR(AngleOf(foot->ToWorld().y), 90, 0.01);
        EXPECT_LT(foot->Parent()->Position().x, -0.8f) << "the knee stays in front";
    }
    // A plant of 0 lets the foot rise with the body: 0.2 plus 1 doubled is 2.2.
    player->Play("leap");
    player->Update(0);
    EXPECT_NEAR(foot->Position().y, 2.2f, 1e-3);
}

TEST_F(AnimationTest, ATailTrailsATurnAndSettles) {
    // The length of 9 keeps the body at 30 degrees while the tail settles. A tail that lags has
    // turned less than its parent, so its local angle is negative at first.
    const Ref<Object> tail = Spawn(R"(
ClipPlayer: {play: rear, clips: {rear: {length: 9, body.angle: {0: 0, .1: 30}}}}
children: {body: {children: {tail: {position: [-1, 0], FollowThrough: {}}}}})")
                                 ->FindDescendant("tail");
    Run(0.1f);
    EXPECT_LT(tail->LocalAngles().z, -5);
    Run(2);
    EXPECT_NEAR(tail->LocalAngles().z, 0, 0.05);
}

TEST_F(AnimationTest, AParameterThatTheControllerLacksChangesNothingAndIsLoggedOnce) {
    // Repeating the same wrong name adds no second entry, so the four calls leave two errors.
    animator->SetTrigger("Atack");
    animator->SetTrigger("Atack");
    animator->SetBool("Flyy", true);
    EXPECT_FALSE(animator->HasParameter("Stuned"));  // Asking is how code says that a parameter is optional.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no animator parameter 'Atack' (SetTrigger)"),
                                          HasSubstr("no animator parameter 'Flyy'")));
    Frame();
    EXPECT_EQ(animator->StateName(), "idle");

    // Without a controller an animator drives nothing, and there is nothing to miss.
    Spawn<Animator>("Animator: {}")->SetTrigger("Attack");
}

TEST_F(AnimationTest, AWiredCallNamesAParameterOrAClipThatIsThere) {
    // The button stands on the line after the component it calls, so :2 shows that the call is
    // blamed and not its target.
    const std::pair<std::string, std::string> cases[] = {
        {"Animator: {controller: test/controller}\nButton: {onClick: {call: Animator.SetTrigger, with: Atack}}",
         ":2: Animator has no parameter 'Atack'"},
        {"ClipPlayer: {clips: {go: {length: 1}}}\nButton: {onClick: {call: ClipPlayer.Play, with: og}}",
         ":2: ClipPlayer has no clip 'og'"},
    };
    for (const auto& [yaml, reason] : cases) {
        AddContent("broken/file", yaml);
        Relaunch();
        AddContent("test/clips", kClips);
        AddContent("test/controller", kController);
        EXPECT_THAT(AuditContent("broken").mistakes, testing::Contains(HasSubstr("broken/file.yaml" + reason)));
    }
}

TEST_F(AnimationTest, MistakesAreReportedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"clips: {bite: {jow.angle: 1}}", "'jaw'"},
        {"clips: {bite: {jaw.angel: 1}}", "'angle'"},
        {"clips: {bite: {jaw.angle: wide}}", "wide"},
        {"clips: {bite: {jaw.angle: {1: 0, 0: 1}}}", "order of time"},
        {"clips: {bite: {lenght: 1}}", "'length'"},
        {"clips: {bite: {like: chew}}", "'chew'"},
        {"clips: {bite: {events: {0: Not x}}}", "'Note'"},
        {"clips: {bite: {events: {0: Note}}}", "takes an argument"},
        {"clips: {bite: {length: 1, events: {2: Note x}}}", "before its last event"},
        {"controller: {states: {a: none}, transitions: {a -> b: {after: 1}}}", "state 'b'"},
        {"controller: {states: {a: none}, transitions: {a -> a: Go}}", "parameter 'Go'"},
        {"clips: {bite: {events: {0: Animator.SetTrigger Atack}}}", "Animator has no parameter 'Atack'"},
        {"clips: {bite: {events: {0: Animator.ResetTrigger Hitt}}}", "has no parameter 'Hitt'"},
        {"clips: {bite: {events: {0: Animator.Play bight}}}", "has no state 'bight'"},
    };
    int number = 0;
    for (const auto& [fields, expected] : cases) {
        const std::string path = fmt::format("test/case{}", ++number);
        // A case with its own controller must not get a second one, as a key given twice is a
        // mistake in itself.
        const std::string controller = fields.starts_with("controller") ? "" : ", controller: test/controller";
        // Doubled braces are fmt's escape for single ones. The Animator lands on the third line,
        // which the :3 below checks.
        AddContent(path,
                   fmt::format("ClipNotes: {{}}\nchildren: {{jaw: {{}}}}\nAnimator: {{{}{}}}", fields, controller));
        Problems problems;
        // Some mistakes are logged during loading, which may then give nothing, and others are
        // found by Check, so both lists are merged before matching.
        if (const Ref<Animator> broken = Content::Load<Animator>(path)) broken->Check(problems);
        for (const std::string& error : TakeErrors()) problems.found.push_back(error);
        EXPECT_THAT(problems.found, testing::Contains(AllOf(HasSubstr(expected), HasSubstr(":3")))) << fields;
    }
    Problems none;
    animator->Check(none);
    EXPECT_THAT(none.found, IsEmpty());
}

}  // namespace
}  // namespace tt
