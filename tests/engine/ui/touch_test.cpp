/*
 * Feeds invented fingers into InputFeed, runs frames and checks which control of a freshly shown
 * canvas answers. A test builds its screen from a few lines of content with Show, hooks a counter
 * or a log to controls by name, then plays presses, moves and lifts at pixel positions around
 * kMiddle. What falls into which frame matters: the helpers run a frame after each event, while a
 * test that needs two lifts in one frame calls InputFeed directly. The last test uses no fingers
 * and reads the mistakes that a slider reports about its own content.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_test.h"

namespace tt {
namespace {

class TouchTest : public UiTest {
protected:
    // The comma runs a frame straight after the event, so a press, move or lift is handled before
    // the next line of the test.
    void Down(FingerId id, Vec2 point) { InputFeed::FingerDown(id, point), Frame(); }
    void Move(FingerId id, Vec2 point) { InputFeed::FingerMove(id, point), Frame(); }
    void Up(FingerId id, Vec2 point) { InputFeed::FingerUp(id, point), Frame(); }
    void Tap(Vec2 point) { Down(1, point), Up(1, point); }

    void CountClicks(std::string_view name) {
        Find<Button>(name)->onClick.Add(Scenes::Find(name).TryGet(), [this] { ++clicks; });
    }

    // Logs the names of the events in the order they come, with a space after each, so that
    // comparing one string checks which events came, in what order, and that there were no others.
    void Record(std::string_view name) {
        const Ref<EventTrigger> trigger = Find<EventTrigger>(name);
        for (const auto& type : kEnumerators<PointerEventType>) {
            trigger->On(type.value).Add(trigger.TryGet(), [this, type] { events += std::string(type.name) + " "; });
        }
    }

    int clicks = 0;
    std::string events;
};

TEST_F(TouchTest, AButtonIsPressedOnlyWhereNothingKeepsTheFingerFromIt) {
    const std::string button = "Go: {Rect: {size: 200}, Image: {}, Button: {}}";
    // The tap lands in the middle of the button, so each case turns on what lies over that one
    // point. Filled from the left, a mask at 0.49 ends just short of the middle and one at 0.51
    // just past it. The same ring stops the tap until its alphaThreshold is 1.
    const std::pair<std::string, bool> cases[] = {
        {button, true},
        {button + "\nCover: {Image: {color: '00000000'}}", false},
        {"Behind: {Image: {}}\n" + button, true},
        {"Raised: {Canvas: {overrideSorting: true, order: 1}, Image: {}}\n" + button, false},
        {button + "\nWords: {Text: {text: IN THE WAY}}", true},
        {button + "\nCover: {Image: {}, CanvasGroup: {touchable: false}}", true},
        {button + "\nRing: {Rect: {size: 160}, Image: {sprite: art/ui/kit#skill-ring}}", false},
        {button + "\nRing: {Rect: {size: 160}, Image: {sprite: art/ui/kit#skill-ring, alphaThreshold: 1}}", true},
        {"Dead: {CanvasGroup: {interactable: false}, children: {" + button + "}}", false},
        {"Half: {Mask: {}, Image: {fill: FromLeft, fillAmount: 0.49}, children: {" + button + "}}", false},
        {"Half: {Mask: {}, Image: {fill: FromLeft, fillAmount: 0.51}, children: {" + button + "}}", true},
        {"Mirror: {angles: [0, 180, 0], children: {" + button + "}}", true},
        {"Flat: {scale: [0, 1], children: {" + button + "}}", false},
    };
    for (const auto& [children, isPressed] : cases) {
        Show(children);
        CountClicks("Go");
        Tap(kMiddle);
        EXPECT_EQ(std::exchange(clicks, 0), isPressed ? 1 : 0) << children;
        // The old canvas has to go before the next case, or its button would still lie under the
        // finger and share the name Go with the new one.
        DestroyNow(Scenes::Find("Go")->Root());
    }
}

TEST_F(TouchTest, AFingerStaysWithItsControlAndClicksOnlyIfItLiftsThere) {
    Show(R"(
Pad: {Rect: {size: 200}, EventTrigger: {}, children: {Face: {Image: {}}}}
Other: {Rect: {size: 200, at: [300, 0]}, Image: {}, Button: {}})");
    Record("Pad");
    CountClicks("Other");

    Down(1, kMiddle);
    // A second finger on a control that is already held adds nothing to the log, neither when it
    // lands nor when it lifts.
    Down(2, kMiddle);
    Up(2, kMiddle);
    // Pad ends 100 pixels right of the middle and Other begins at 200, so this lift is over
    // Other's centre. The jump alone begins and ends a drag on Pad, and neither control gets a
    // click.
    Up(1, kMiddle + Vec2(300, 0));
    EXPECT_EQ(std::exchange(events, {}), "Enter Down BeginDrag Drag Exit Up EndDrag ");
    EXPECT_EQ(clicks, 0);

    Tap(kMiddle);
    EXPECT_EQ(events, "Enter Down Up Click Exit ");
}

TEST_F(TouchTest, AHeldControlIsReleasedWithoutAClickOnSuspendingOrHiding) {
    Show("Pad: {Image: {}, EventTrigger: {}}");
    Record("Pad");
    Down(1, kMiddle);
    InputFeed::Suspend();
    Frame();
    EXPECT_EQ(std::exchange(events, {}), "Enter Down Up Exit ");

    // The suspension has already released the finger, so the same id goes down again without a
    // lift in between.
    InputFeed::Resume();
    Down(1, kMiddle);
    Scenes::Find("Pad")->SetActive(false);
    Frame();
    EXPECT_EQ(events, "Enter Down Up Exit ");
}

TEST_F(TouchTest, FingersThatLiftWithAClickWaitForWhatItOpens) {
    // As a menu's buttons do, this one opens its dialog only later in the frame, by way of an animation.
    Show(R"(
Open: {Rect: {size: 200, at: [-300, 0]}, Image: {}, Button: {}}
Leave: {Rect: {size: 200, at: [300, 0]}, Image: {}, Button: {}}
Shade: {active: false, Rect: {anchor: Fill}, Image: {color: '00000080'}})");
    const Ref<Object> shade = Scenes::Find("Open")->Parent()->FindChild("Shade");
    bool isOpening = false;
    Find<Button>("Open")->onClick.Add(shade.TryGet(), [&] { isOpening = true; });
    CountClicks("Leave");

    Down(1, kMiddle - Vec2(300, 0));
    Down(2, kMiddle + Vec2(300, 0));
    // Both lifts go in with no frame between them, which Up would have run. Open's click is served
    // in that frame and Leave's is held over, by which time the shade covers it.
    InputFeed::FingerUp(1, kMiddle - Vec2(300, 0));
    InputFeed::FingerUp(2, kMiddle + Vec2(300, 0));
    Frame();
    ASSERT_TRUE(isOpening);
    shade->SetActive(true);
    Frame();
    EXPECT_EQ(clicks, 0);

    shade->SetActive(false);
    Down(1, kMiddle - Vec2(300, 0));
    Down(2, kMiddle + Vec2(300, 0));
    // The same two lifts in the other order: Leave comes first, so its click is counted without
    // waiting.
    InputFeed::FingerUp(2, kMiddle + Vec2(300, 0));
    InputFeed::FingerUp(1, kMiddle - Vec2(300, 0));
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1) << "a click that comes first is served at once";
}

TEST_F(TouchTest, AButtonMayDestroyItsCanvasWhileTimeStandsStill) {
    Show("Go: {Image: {}, Button: {}, EventTrigger: {}}");
    const Ref<Object> canvas = Scenes::Find("Go")->Root();
    // The canvas goes while the click is still being handled, taking with it the EventTrigger that
    // listens on the same object.
    Find<Button>("Go")->onClick.Add(canvas.TryGet(), [canvas] { DestroyNow(canvas); });
    Time::SetScale(0);
    Tap(kMiddle);
    EXPECT_FALSE(canvas);
}

TEST_F(TouchTest, TwoSticksAndAButtonWorkAtOnce) {
    Show(R"(
One: {Rect: {at: [-600, 0], size: 200}, Image: {}, Joystick: {travel: 1}, children: {Knob: {Rect: {}}}}
Two: {Rect: {at: [600, 0], size: 200}, Image: {}, Joystick: {travel: 1}}
Go: {Rect: {size: 200}, Image: {}, Button: {}})");
    CountClicks("Go");
    const Ref<Joystick> one = Find<Joystick>("One"), two = Find<Joystick>("Two");

    // The stick is 200 wide with a travel of 1, so 70 pixels right of its centre reads 70 / 100 =
    // 0.7, and the knob moves by the same 70. Fingers 2 and 3 hold the sticks because Tap uses
    // finger 1.
    Down(2, kMiddle + Vec2(-530, 0));
    Down(3, kMiddle + Vec2(600, 5));
    EXPECT_TRUE(two->InTouch());
    EXPECT_EQ(two->Direction(), Vec2()) << "a resting thumb does not walk";
    // Finger 3 crosses to where stick One is, yet goes on driving Two, now fully left, and leaves
    // One's 0.7 alone.
    Move(3, kMiddle + Vec2(-600, 100));
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(one->Horizontal(), 0.7, 1e-4);
    EXPECT_NEAR(Find<Rect>("Knob")->AnchoredPosition().x, 70, 1e-2);
    EXPECT_EQ(two->Horizontal(), -1);

    Up(2, kMiddle);
    EXPECT_FALSE(one->InTouch());
    EXPECT_EQ(one->Direction(), Vec2());
    EXPECT_EQ(two->Horizontal(), -1);
}

TEST_F(TouchTest, OnlyAFloatingStickComesToTheThumbAndThenGoesHome) {
    Show("Zone: {extends: ui/joystick}");
    const Ref<Joystick> stick = Find<Joystick>("Stick");
    const Vec3 home = stick->Position();
    const Vec2 away(700, 700);
    Down(1, away);
    EXPECT_FALSE(stick->InTouch());
    Up(1, away);

    // The same press missed the stick a moment ago. In this mode the stick moves under the thumb,
    // and on the lift it returns exactly to the position read at the start.
    stick->mode = JoystickMode::Floating;
    Down(1, away);
    EXPECT_LT(distance(Vec2(stick->Position()), away), 0.01f);
    Move(1, stick->ScreenPointFor({0, -1}));
    EXPECT_EQ(stick->Vertical(), -1);
    Up(1, away);
    EXPECT_EQ(stick->Position(), home);
}

TEST_F(TouchTest, ASliderReportsOnlyRealChangesWithinItsRange) {
    Show("Volume: {extends: ui/slider, Rect: {size: [440, 90]}}");
    const Ref<Slider> slider = Find<Slider>("Volume");
    std::vector<float> values;
    slider->onValueChanged.Add(slider.TryGet(), [&](float value) { values.push_back(value); });

    // The handle has 400 of the 440 units to travel, so 100 right of the middle gives 0.5 + 100 /
    // 400 = 0.75.
    Down(1, kMiddle + Vec2(100, 0));
    EXPECT_EQ(Scenes::Find("Handle")->Position().x, kMiddle.x + 100);
    Move(1, {0, 0});
    Up(1, {5, 0});
    // Neither of the next two calls is reported: the first is silent by design and the second sets
    // the value already there. The 7 is then cut to the end of the range and reported as 1.
    slider->SetValueWithoutNotify(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(7);
    EXPECT_THAT(values, testing::ElementsAre(0.75f, 0, 1));
}

// A slider that is not interactable is a gauge, such as a bar on the screen of a match: a finger on it moves nothing.
TEST_F(TouchTest, AFingerMovesASliderOnlyWhereItAndTheGroupsAboveItAllowIt) {
    // The outer brace is left open so that a case can add fields of its own before closing it.
    const std::string slider = "Volume: {extends: ui/slider, Rect: {size: [440, 90]}";
    const std::pair<std::string, bool> cases[] = {
        {slider + "}", true},
        {slider + ", Slider: {interactable: false}}", false},
        {"Dead: {CanvasGroup: {interactable: false}, children: {" + slider + "}}}", false},
    };
    for (const auto& [children, moves] : cases) {
        Show(children);
        Down(1, kMiddle + Vec2(-100, 0));
        Up(1, kMiddle + Vec2(-100, 0));
        // A press 100 left of the middle gives 0.5 - 100 / 400 = 0.25; a slider that refuses the
        // finger keeps the 1 it started with.
        EXPECT_EQ(Find<Slider>("Volume")->Value(), moves ? 0.25f : 1) << children;
        DestroyNow(Scenes::Find("Volume")->Root());
    }
}

TEST_F(TouchTest, ContentCheckRefusesASliderThatCannotShowItsValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"{fill: ./Fill, min: 0, max: 1}", "the slider's fill image needs a `fill`, such as FromLeft"},
        {"{min: 2, max: 1}", "the slider's min is above its max"},
    };
    for (const auto& [fields, mistake] : cases) {
        const Ref<Slider> slider =
            Spawn<Slider>(fmt::format("{{Slider: {}, children: {{Fill: {{Image: {{}}}}}}}}", fields));
        Problems problems;
        // Each content has a single mistake, and the check must report that one and nothing more.
        slider->Check(problems);
        EXPECT_THAT(problems.found, testing::ElementsAre(mistake)) << fields;
    }
}

}  // namespace
}  // namespace tt
