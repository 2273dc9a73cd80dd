/*
 * Spawns small object trees from inline text, drives frames by hand and compares what the probes
 * noted with the entries expected. Hooks and routines write to one shared journal as object name
 * plus event, such as "A.start". Taking the journal also empties it, so a test often takes it once
 * to drop the setup and again to check the result. A reaction registered for an entry runs as that
 * entry is noted, which lets a test change the scene from inside a hook.
 */
#include "engine/scene/probe.h"
#include "support/world_test.h"

namespace tt {

class Ticker : public Probe {
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }

    TT_DESCRIBE(Ticker, Probe)
};

// The lower order puts this type's step, frame and late hooks ahead of Ticker's, even on a child.
// Starts do not follow it: A.start still precedes B.start.
class EarlyTicker : public Ticker {
public:
    static constexpr int kOrder = -1;

    TT_DESCRIBE(EarlyTicker, Ticker)
};

TT_REGISTER(Probe)
TT_REGISTER(Ticker)
TT_REGISTER(EarlyTicker)

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SceneTest : public WorldTest {
protected:
    static void When(const std::string& entry, std::function<void()> reaction) {
        Journal::Open().reactions[entry] = std::move(reaction);
    }

    Ref<Probe> Started(const std::string& name) {
        const Ref<Probe> probe = Spawn<Probe>("{name: " + name + ", Probe: {}}");
        Frame();
        Journal::Take();
        return probe;
    }
};

// The parameters are taken by value because the coroutine outlives the call: a reference to a
// temporary string would dangle once the first wait suspends it.
Routine NoteAfter(Ref<Probe> probe, Wait wait, std::string what) {
    co_await wait;
    probe->Note(what);
}

TEST_F(SceneTest, HooksRunInTheOrderOfTheFrame) {
    const Ref<Object> a = Spawn("{name: A, Ticker: {}, children: {B: {EarlyTicker: {}}}}");
    EXPECT_THAT(Journal::Take(), ElementsAre("A.create", "B.create", "A.enable", "B.enable"));

    const Ref<Probe> probe = a->Get<Probe>();
    probe->Start(NoteAfter(probe, EndOfFrame(), "end"));
    probe->Start(NoteAfter(probe, NextFrame(), "routine"));
    probe->Start(NoteAfter(probe, NextStep(), "stepped"));
    // Destruction is put off to the end of the frame: the objects still get their start, step,
    // frame and late hooks, and the end-of-frame routine runs, before anything is disabled.
    Destroy(a);
    Frame(Time::kStep);
    // Routines resume after the hooks of their phase: A.stepped follows both steps, and A.routine
    // follows both frame hooks but precedes the late ones.
    EXPECT_THAT(Journal::Take(),
                ElementsAre("A.start", "B.start", "B.step", "A.step", "A.stepped", "B.frame", "A.frame", "A.routine",
                            "B.late", "A.late", "A.end", "A.disable", "B.disable", "A.destroy", "B.destroy"));
    EXPECT_TRUE(!a && a.WasSet());
}

TEST_F(SceneTest, CreationWaitsForActivityButNotForEnabling) {
    const Ref<Object> a = Spawn("{name: A, active: false, Probe: {enabled: false}}");
    EXPECT_THAT(Journal::Take(), IsEmpty());
    a->SetActive(true);
    a->SetActive(true);
    Frame();
    EXPECT_THAT(Journal::Take(), ElementsAre("A.create"));
}

TEST_F(SceneTest, AHookMayDisableOrDestroyItsOwnObject) {
    for (const std::string hook : {"create", "enable", "start", "step", "frame", "late"}) {
        for (const bool destroys : {false, true}) {
            SCOPED_TRACE(hook + (destroys ? " destroys" : " deactivates"));
            const Ref<Object> a = Spawn("{name: A, active: false, Ticker: {}}");
            Journal::Take();
            When("A." + hook, [=] { destroys ? DestroyNow(a) : a->SetActive(false); });
            a->SetActive(true);
            Run(0.1f);

            std::vector<std::string> farewell{"A." + hook};
            // An object stopped inside its create hook was not yet enabled, so no disable is owed.
            if (hook != "create") farewell.emplace_back("A.disable");
            if (destroys) farewell.emplace_back("A.destroy");
            const std::vector<std::string> seen = Journal::Take();
            // Compares from the hook's own entry to the end. For a step that destroys, that is
            // A.step, A.disable, A.destroy, so a stray A.frame afterwards fails. A hook that did
            // not run leaves an empty tail, which fails too.
            EXPECT_EQ(std::vector(std::ranges::find(seen, farewell[0]), seen.end()), farewell);
        }
    }
}

TEST_F(SceneTest, AChildMayDestroyItsParentWhileItIsBeingDestroyed) {
    const Ref<Object> a = Spawn("{name: A, Probe: {}, children: {B: {Probe: {}}}}");
    Journal::Take();
    // B is halfway through its own destruction when this destroys its parent as well; each entry
    // must still appear exactly once, in whatever order.
    When("B.disable", [=] { DestroyNow(a); });
    DestroyNow(a->Child(0));
    EXPECT_THAT(Journal::Take(), testing::UnorderedElementsAre("A.disable", "B.disable", "A.destroy", "B.destroy"));
    Frame();
}

TEST_F(SceneTest, AStartIsPutOffWhenAnEarlierOneDeactivatesItsObject) {
    Spawn("{name: A, Probe: {}}");
    const Ref<Object> b = Spawn("{name: B, Probe: {}}");
    // A starts first and switches B off while B's start is still pending. That start is kept and
    // runs after B is enabled again.
    When("A.start", [=] { b->SetActive(false); });
    Journal::Take();
    Frame();
    b->SetActive(true);
    Frame();
    EXPECT_THAT(Journal::Take(), ElementsAre("A.start", "B.disable", "B.enable", "B.start"));
}

TEST_F(SceneTest, ADeadRefAbandonsOneCallbackAndTheFrameGoesOn) {
    const Ref<Object> gone = Object::Create("Gone");
    DestroyNow(gone);
    Spawn("{name: Parent, children: {A: {Ticker: {}}, B: {Ticker: {}}}}");
    When("A.frame", [=] { gone->SetActive(false); });
    Frame();
    EXPECT_THAT(TakeErrors(), ElementsAre("Parent/A (Ticker): used a reference to Object that was destroyed"));
    EXPECT_THAT(Journal::Take(), testing::IsSupersetOf({"B.frame", "A.late"}));
    EXPECT_FALSE(gone == Object::Create("Reuses the slot"));
}

TEST_F(SceneTest, EventsRaiseOverASnapshot) {
    const Ref<Probe> a = Started("A");
    const Ref<Probe> b = Started("B");
    const Ref<Probe> c = Started("C");
    Event<int> event;
    event.Add(&*a, &Probe::Hear);
    event.Add(&*b, &Probe::Hear);
    // B is removed during the raise but still hears it, while C, added twice, hears nothing until
    // the next one.
    When("A.hear1", [&] {
        event.Remove(&*b, &Probe::Hear);
        event.Add(&*c, &Probe::Hear);
        event.Add(&*c, &Probe::Hear);
    });
    event.Raise(1);
    EXPECT_THAT(Journal::Take(), ElementsAre("A.hear1", "B.hear1"));

    DestroyNow(a->Owner());
    c->Owner()->SetActive(false);
    Journal::Take();
    // A is destroyed and drops out, and B was removed; C is merely inactive and hears once per
    // registration.
    event.Raise(2);
    EXPECT_THAT(Journal::Take(), ElementsAre("C.hear2", "C.hear2"));
}

TEST_F(SceneTest, RoutinesIgnoreDisablingAndEndWithDeactivationWhileCallsOutliveIt) {
    const Ref<Probe> a = Started("A");
    a->SetEnabled(false);
    a->Start(NoteAfter(a, Seconds(0.1f), "first"));
    const RoutineHandle second = a->Start(NoteAfter(a, Seconds(0.3f), "second"));
    a->CallAfter(0.3f, [=] { a->Note("call"); });
    a->CallAfter(0.3f, "Cancelled", [=] { a->Note("cancelled"); });
    // "first" falls due at 0.1 although the component is disabled. Deactivating at 0.2 ends
    // "second", due at 0.3, but the unnamed call due at that same moment still fires in the next
    // run.
    Run(0.2f);
    EXPECT_TRUE(second.IsRunning());
    a->Owner()->SetActive(false);
    a->CancelCalls("Cancelled");
    EXPECT_FALSE(a->Start(NoteAfter(a, NextFrame(), "inactive")).IsRunning());
    Run(0.2f);
    EXPECT_THAT(Journal::Take(), ElementsAre("A.disable", "A.first", "A.call"));
}

Routine Nested(Ref<Probe> probe) {
    co_await NoteAfter(probe, Seconds(0), "inner");
    // Deactivation does not cut the coroutine off in the middle: the next note is still written,
    // and the routine ends where it would wait again.
    probe->Owner()->SetActive(false);
    probe->Note("runs on");
    co_await NoteAfter(probe, Seconds(0), "never");
}

TEST_F(SceneTest, ARoutineThatDeactivatesItsObjectEndsAtItsNextWait) {
    const Ref<Probe> a = Started("A");
    a->Start(Nested(a));
    EXPECT_THAT(Journal::Take(), IsEmpty());
    Run(0.1f);
    EXPECT_THAT(Journal::Take(), ElementsAre("A.inner", "A.disable", "A.runs on"));
}

TEST_F(SceneTest, WaitsAndCallsFireByDueTimeWithinOneLongFrame) {
    const Ref<Probe> a = Started("A");
    a->CallAfter(0.2f, [=] { a->Note("third"); });
    a->Start(NoteAfter(a, Seconds(0.15f), "second"));
    a->CallAfter(0.1f, [=] { a->Note("first"); });
    // A frame advances game time by a capped amount: this call, due at 1, stays pending after a
    // frame of 5, whereas 0.2 is within the cap.
    a->CallAfter(1, [=] { a->Note("beyond the cap"); });
    Frame(5);
    EXPECT_THAT(Journal::Take(), ElementsAre("A.first", "A.second", "A.third"));
}

TEST_F(SceneTest, AtTimeScaleZeroOnlyRealTimePasses) {
    Time::SetScale(0);
    const Ref<Probe> a = Spawn<Probe>("{name: A, Ticker: {}}");
    a->Start(NoteAfter(a, Seconds(0.01f), "game"));
    a->Start(NoteAfter(a, RealSeconds(0.05f), "real"));
    Journal::Take();
    Frame(0.1f);
    // There is no A.step, as steps follow game time. The 0.05 real seconds pass within the frame
    // of 0.1, while the game wait stays pending.
    EXPECT_THAT(Journal::Take(), ElementsAre("A.start", "A.frame", "A.real", "A.late"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    for (const char* parent : {"{position: [3, 1], angle: 90, scale: 2}", "{scale: [-1, 1], position: [5, 0]}",
                               "{angles: [0, 180, 20], position: [1, 2, 3]}"}) {
        SCOPED_TRACE(parent);
        const Ref<Object> child = Spawn("{position: [4, 5], angle: 30}");
        child->SetParent(Spawn(parent));
        EXPECT_LT(distance(child->Position(), Vec3(4, 5, 0)), 1e-4f);
        EXPECT_LT(distance(child->Right(), Vec3(DirectionOf(30), 0)), 1e-4f);
        EXPECT_LT(distance(child->Scale(), Vec3(1)), 1e-4f);
    }
    const Ref<Object> flattened = Spawn("{scale: [0, 1], children: {Child: {}}}")->Child(0);
    // A parent scaled to zero in x holds its children at x = 0, so the 2 is lost and the 3 kept. A
    // NaN from dividing by that zero would fail here.
    flattened->SetPosition(Vec2(2, 3));
    EXPECT_EQ(flattened->Position(), Vec3(0, 3, 0));
}

TEST_F(SceneTest, ASingleLoadReplacesAllButWhatIsKept) {
    AddContent("scenes/next_one", "children: {New: {Probe: {}}}");
    Started("Old");
    const Ref<Probe> kept = Started("Kept");
    Scenes::KeepAcrossScenes(kept->Owner());
    Scenes::OnLoaded().Add(&*kept, [=](const std::string& name, LoadMode) { kept->Note(name); });
    // The name maps to a content path in lower case with underscores: "Next One" loads
    // scenes/next_one.
    Scenes::Load("Next One");
    Frame();
    Frame(0.2f);
    EXPECT_THAT(Journal::Take(),
                ElementsAre("Old.disable", "Old.destroy", "New.create", "New.enable", "Kept.Next One", "New.start"));
    EXPECT_EQ(Scenes::ActiveName(), "Next One");
    EXPECT_LT(Time::Delta(), 0.02f) << "loading time is not game time";

    Scenes::Load("Nowhere");
    Frame();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/nowhere")));
    EXPECT_TRUE(Scenes::Find("New"));
}

TEST_F(SceneTest, ABackgroundLoadHoldsUntilAllowedAndIsDoneAfterTheStarts) {
    AddContent("scenes/extra", "children: {New: {Probe: {}}}");
    const Ref<Probe> old = Started("Old");
    const Shared<SceneLoad> load = Scenes::LoadInBackground("Extra", LoadMode::Additive);
    load->allowActivation = false;
    load->OnCompleted.Add(&*old, [=] { old->Note("done"); });
    Run(0.1f);
    EXPECT_EQ(load->progress, 0.9f);
    load->allowActivation = true;
    Run(0.1f);
    Scenes::Unload("Extra");
    Frame();
    EXPECT_THAT(Journal::Take(),
                ElementsAre("New.create", "New.enable", "New.start", "Old.done", "New.disable", "New.destroy"));
}

TEST_F(SceneTest, RandomNumbersFollowTheSeedAndTheirBounds) {
    const float first = Random::Value();
    Relaunch();
    EXPECT_EQ(Random::Value(), first);

    std::map<int, int> forwards;
    std::map<int, int> reversed;
    for (int i = 0; i < 200; ++i) {
        // The first bound is included and the second is not, in either direction: (1, 4) gives 1
        // to 3, and (4, 1) gives 4 down to 2.
        ++forwards[Random::Range(1, 4)];
        ++reversed[Random::Range(4, 1)];
    }
    EXPECT_THAT(forwards, ElementsAre(testing::Key(1), testing::Key(2), testing::Key(3)));
    EXPECT_THAT(reversed, ElementsAre(testing::Key(2), testing::Key(3), testing::Key(4)));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
}  // namespace tt
