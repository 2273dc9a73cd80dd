/*
 * Exercises the pieces that gameplay code asks for short-lived effects: time scaling, camera
 * follows and shakes, and HUD widgets. Each test spawns or builds its subject on the WorldTest
 * fixture, makes a request, advances the clock with Run, Frame, Tick or Step, and then reads the
 * outcome. Results are read from shared state such as Time::Scale() or from the spawned objects
 * themselves. The amounts of time run are chosen to land between phases, so changing one duration
 * usually means reworking the others in that test.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "match/camera/camera_requests.h"
#include "match/camera/camera_shaker.h"
#include "match/hud/health/ui_hp_bar_new_system.h"
#include "match/hud/screen/screen_tint_effect.h"
#include "match/hud/world/fx_aim_circle_snipe.h"
#include "match/hud/world/out_screen_indicator.h"
#include "match/hud/world/outline_hp_bar.h"
#include "match/loading/loading_asynch.h"
#include "match/time/time_controller.h"
#include "support/world_test.h"

namespace tt {
namespace {

using enum TimeAlterPriority;
using testing::ElementsAre;
using testing::FloatNear;

class TimeRequests : public WorldTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test gets its own controller and no
    // alteration carries over through it.
    Ref<TimeController> time = Spawn<TimeController>("TimeController:");
};

TEST_F(TimeRequests, EaseInHoldAndEaseOut) {
    time->AlterTime("slow", 0.2f, 1, Med, 0.5f, 0.5f, false);
    // Each entry is checked after 5 frames of 0.05, a quarter second. The scale is halfway from 1
    // to 0.2 at 0.25 s (0.6), holds at 0.2 from 0.5 to 1.5 s, is halfway back at 1.75 s and
    // reaches 1 at 2 s. The one-second duration thus covers the hold alone, with both eases added
    // around it, and none of it is stretched by the slowed scale.
    for (const float expected : {0.6f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.6f, 1.0f}) {
        for (int frame = 0; frame < 5; ++frame) Frame(0.05f);
        EXPECT_NEAR(Time::Scale(), expected, 0.001f);
    }
}

TEST_F(TimeRequests, TheHighestPriorityHoldsUntilEndedAndThenTheNextTakesOver) {
    time->AlterTime("lag", 0, 5, Low, 0, 0, false);
    // With a duration of 0 and the last argument true, this one stays until EndTimeAlter names it.
    time->AlterTime("slow", 0.3f, 0, High, 0, 0, true);
    Run(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);

    time->EndTimeAlter("slow");
    // Ending the holder puts the scale back to 1 at once; the waiting alteration takes hold only
    // when time next advances.
    EXPECT_EQ(Time::Scale(), 1);
    Run(0.1f);
    EXPECT_EQ(Time::Scale(), 0);
    // The outranked "lag" has been running down all along: 1 + 0.1 + 4 = 5.1 s is past its 5 s.
    // Had it started counting at the takeover, only 4.1 s would have gone and the scale would
    // still be 0.
    Run(4);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimeRequests, StandStillWhileTimeIsStoppedAndEndingOneDoesNotRestartIt) {
    time->AlterTime("slow", 0.5f, 1, Med, 0, 0, false);
    time->AlterTime("other", 0.5f, 1, Low, 0, 0, false);
    Frame();
    time->SetIsTimeStopped(true);
    time->EndTimeAlter("other");
    // Three seconds outlast the one-second "slow", so finding 0.5 again after the stop shows that
    // its remaining time was frozen too.
    Run(3);
    EXPECT_EQ(Time::Scale(), 0);

    time->SetIsTimeStopped(false);
    Run(0.5f);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(TimeRequests, OneEndedInTheFrameThatMadeItNeverHolds) {
    time->AlterTime("slow", 0.3f, 0, High, 0, 0, true);
    time->EndTimeAlter("slow");
    Run(0.1f);
    EXPECT_EQ(Time::Scale(), 1);
}

using CameraRequests = WorldTest;

TEST_F(CameraRequests, AFollowWhoseTargetIsDestroyedKeepsItsPlaceAndRunsOut) {
    const Ref<Object> target = Spawn("position: [10, 0]");
    CameraFollowingData follow("look", target, 1, CameraAlterPriority::Med, Spawn("position: [0, 0]"), 1, 1, false);
    // Half a second brings the follow halfway from 0 to 10, and 5 is the place it must keep once
    // the target is gone.
    follow.Tick(0.5f);
    DestroyNow(target);
    follow.Tick(2);
    EXPECT_EQ(follow.CurrentFollowingPosition().x, 5);
    follow.Tick(0.5f);
    EXPECT_TRUE(follow.IsDone());
}

class Shakes : public WorldTest {
protected:
    /// Returns the record as the shaker has left it.
    ShakeData Request(const std::string& data) {
        // A new path for every request keeps one test's records from sharing content.
        const std::string path = fmt::format("shake_{}", ++_requests);
        AddContent(path, "{type: ShakeDataSet, baseShakeDatas: [{type: M, data: {" + data + "}}]}");
        // The set's record is copied, so what the shaker changes in it shows in the returned value
        // and not in the loaded set.
        ShakeData shake = *Content::Load<ShakeDataSet>(path)->GetUsedBaseShakeData(ShakeDataType::M);
        shaker.Add(shake);
        return shake;
    }

    Vec2 Step() {
        shaker.PlayNormal(*camera, false);
        return camera->LocalPosition();
    }

    CameraShaker shaker;
    Ref<Object> camera = Object::Create("Camera");

private:
    int _requests = 0;
};

TEST_F(Shakes, SwingToAndFroWithinTheLimitAndThenComeToRest) {
    // An amount of 30 comes back as 1.5, which equals 30 times the shakeFreq of 0.05, and the
    // swings below are held to that lowered figure.
    const ShakeData raised =
        Request("shakeAmount: 30, shakeDuration: 1, shakeFreq: 0.05, shakeAxisMod: [1, 0], shakeInitialAxis: [1, 0]");
    EXPECT_EQ(raised.ShakeAmount(), 1.5f) << "the record itself is lowered";
    std::string sides;
    for (int step = 0; step < 8; ++step) {
        const Vec2 place = Step();
        // A place of exactly 0 counts as '-'.
        sides += place.x > 0 ? '+' : '-';
        EXPECT_LE(std::abs(place.x), 1.5f);
        EXPECT_EQ(place.y, 0);
    }
    EXPECT_EQ(sides, "++---+++");

    for (int step = 0; step < 100; ++step) Step();
    EXPECT_NEAR(Step().x, 0, 0.001f);
}

TEST_F(Shakes, TheInitialAxisGivesTheFirstSideAndScalesEverySwing) {
    const auto swings = [&](float axis) {
        // Shaker and camera both start afresh, otherwise leftovers of the previous run would spoil
        // the step-by-step comparison.
        shaker = CameraShaker();
        camera->SetLocalPosition(Vec3());
        Request(
            fmt::format("shakeAmount: 30, shakeDuration: 1, shakeFreq: 0.05, shakeAxisMod: [1, 0], "
                        "shakeInitialAxis: [{}, 0]",
                        axis));
        std::vector<float> xs;
        for (int step = 0; step < 8; ++step) xs.push_back(Step().x);
        return xs;
    };
    const std::vector<float> plain = swings(1);
    for (const float axis : {2.0f, -1.0f, 0.5f}) {
        const std::vector<float> scaled = swings(axis);
        for (std::size_t step = 0; step < plain.size(); ++step) {
            EXPECT_NEAR(scaled[step], plain[step] * axis, 0.0001f) << axis << " at step " << step;
        }
    }
}

TEST_F(Shakes, LeaveTheCameraStillWhenTheyCannotPlay) {
    // The shaker is kept between the flaws, so earlier requests must stay without effect as well.
    // The isPriority one is still because Step plays through PlayNormal.
    for (const char* flaw : {"shakeDuration: 0", "shakeCurve: []", "isPriority: true"}) {
        Request(fmt::format("shakeAmount: 1, {}", flaw));
        EXPECT_EQ(Step(), Vec2()) << flaw;
    }
    shaker.isCamShakeOn = false;
    Request("shakeAmount: 1");
    EXPECT_EQ(Step(), Vec2());
}

using Widgets = WorldTest;

TEST_F(Widgets, AStripGrowsWithItsValueUntilItsLimitAndThenKeepsItsWidth) {
    const auto strip = Spawn<UI_HPBarNewSystem>(
        "{Rect: {}, UI_HPBarNewSystem: {itemFilled: ., prefabBars: match/hud/health/segment}}");
    const auto widthsFor = [&](float value) {
        strip->UpdateMaxValue(value);
        std::vector<float> widths;
        for (const Ref<Object>& segment : strip->Owner()->Children()) widths.push_back(AreaOf(*segment).Size().x);
        return widths;
    };
    // A segment stands for 100 and is 80 wide, with the last one holding the remainder: 25 gives
    // 20, and 250 gives 80, 80 and 40. An exact multiple still gets a last segment of width 0, so
    // 200 has three. The counts also show that each update replaces the earlier segments.
    EXPECT_THAT(widthsFor(25), ElementsAre(20));
    EXPECT_THAT(widthsFor(250), ElementsAre(80, 80, 40));
    EXPECT_THAT(widthsFor(200), ElementsAre(80, 80, 0));
    EXPECT_EQ(widthsFor(2550).size(), 26);
    // At 80 per hundred, 2550 would need 2040, yet the strip stays at 320.
    EXPECT_THAT(strip->Get<Rect>()->Size().x, FloatNear(320, 0.01f));
}

TEST_F(Widgets, AStripWithoutASegmentStaysEmptyInsteadOfDividingByZero) {
    // Content-check refuses it, and so does the game at start; should one come through all the same, it shows nothing.
    const auto strip = Spawn<UI_HPBarNewSystem>("{Rect: {}, UI_HPBarNewSystem: {itemFilled: .}}");
    strip->UpdateMaxValue(250);
    EXPECT_TRUE(strip->Owner()->Children().empty());
}

TEST_F(Widgets, ATintThatWasHiddenInMidFadePlaysAgainInFull) {
    const auto tint = Spawn<ScreenTintEffect>("extends: match/hud/tint");
    tint->Initiate(kWhite, 1, 1, 0);
    Run(0.2f);
    tint->Owner()->SetActive(false);

    // Nothing here reactivates the object, so Initiate has to do that itself and start over from
    // the interrupted fade.
    tint->Initiate(kWhite, 1, 1, 0);
    Run(1);
    EXPECT_EQ(tint->Get<CanvasGroup>()->alpha, 1);
    Run(1.2f);
    EXPECT_FALSE(tint->Owner()->IsActive());
}

TEST_F(Widgets, AGunnersCircleTurnsToTheLockedRingAsItFiresAndBackWhenShownAgain) {
    const Ref<Object> circle = Spawn(R"(
        FX_Aim_Circle_Snipe: {aiming: ./Mark, aimLocked: ./Locked}
        children: {Mark: {}, Locked: {active: false}})");
    const auto shows = [&] { return std::pair{circle->Child(0)->IsActive(), circle->Child(1)->IsActive()}; };
    EXPECT_EQ(shows(), std::pair(true, false)) << "the pale ring while it aims";
    circle->Get<FX_Aim_Circle_Snipe>()->AimLocked();
    EXPECT_EQ(shows(), std::pair(false, true)) << "the locked ring alone as it fires";
    circle->SetActive(false);
    // Only the object is switched off and on, so the component must reset its rings by itself.
    circle->SetActive(true);
    EXPECT_EQ(shows(), std::pair(true, false)) << "the next aim starts pale again";
}

TEST_F(Widgets, AUnitToHuntWearsTheTargetRingAndAUnitToGuardTheWardRing) {
    const Ref<Object> unit = Spawn(R"(
        OutlineHPBar: {outlineTarget: ./Target Ring, outlineProtect: ./Ward Ring}
        children: {Target Ring: {active: false}, Ward Ring: {active: false}})");
    const auto rings = [&] { return std::pair{unit->Child(0)->IsActive(), unit->Child(1)->IsActive()}; };
    unit->Get<OutlineHPBar>()->ActivateOutlineProtect();
    EXPECT_EQ(rings(), std::pair(false, true));
    // Switching to one ring has to put out the other, which is still lit from the call before.
    unit->Get<OutlineHPBar>()->ActivateOutlineTarget();
    EXPECT_EQ(rings(), std::pair(true, false));
}

TEST_F(Widgets, ATintStartedUnderAHiddenScreenHoldsAndFadesOnceTheScreenShows) {
    // The screen went away while the tint was fading in, and the next tint came while it was still away.
    const Ref<Object> screen = Spawn("{Rect: {}, children: {Tint: {extends: match/hud/tint}}}");
    const Ref<ScreenTintEffect> tint = screen->GetInChildren<ScreenTintEffect>(Inactive::Include);
    tint->Initiate(kWhite, 1, 1, 0);
    Run(0.2f);
    screen->SetActive(false);
    tint->Initiate(kWhite, 1, 1, 0);
    // Under an inactive parent the tint goes straight to full alpha, without a fade in.
    EXPECT_EQ(tint->Get<CanvasGroup>()->alpha, 1);

    screen->SetActive(true);
    // The one-second hold counts from the moment the screen shows: at 0.8 s it still lasts, at 1.8
    // s hold and fade are both over.
    Run(0.8f);
    EXPECT_TRUE(tint->Owner()->IsActive()) << "it holds for its second";
    Run(1);
    EXPECT_FALSE(tint->Owner()->IsActive()) << "and then fades away";
}

TEST_F(Widgets, ATintFadesInRealTimeButHoldsForGameTime) {
    const auto tint = Spawn<ScreenTintEffect>("extends: match/hud/tint");
    tint->Initiate(kWhite, 1, 1, 0);
    Run(0.6f);
    EXPECT_EQ(tint->Get<CanvasGroup>()->alpha, 1);
    Time::SetScale(0.25f);
    // At a scale of 0.25, 3.5 real seconds are 0.875 game seconds, short of the one-second hold.
    // Counted in real time, the hold would have ended long before.
    Run(3.5f);
    EXPECT_EQ(tint->Get<CanvasGroup>()->alpha, 1);
    Time::SetScale(1);
    Run(0.6f);
    EXPECT_LT(tint->Get<CanvasGroup>()->alpha, 1);
    Run(0.6f);
    EXPECT_FALSE(tint->Owner()->IsActive());
}

TEST_F(Widgets, TheLoadingBarIsFullOnceNineTenthsOfTheLoadAreDone) {
    const auto loading = Spawn<LoadingAsynch>(R"(
        LoadingAsynch: {txtProgress: $Progress, fillLoad: $Fill}
        children:
          Progress: {Text: {}}
          Fill: {Image: {}})");
    // The fill is the progress divided by 0.91 and capped at 1: 0.455 gives 0.5, 0.6825 gives
    // 0.75, and a progress of 1 stays at 1. The text shows the same fill as a percentage.
    for (const auto& [progress, fill, text] : std::initializer_list<std::tuple<float, float, const char*>>{
             {0, 0, "Loading... 0%"},
             {0.455f, 0.5f, "Loading... 50%"},
             {0.6825f, 0.75f, "Loading... 75%"},
             {0.91f, 1, "Loading... 100%"},
             {1, 1, "Loading... 100%"},
         }) {
        loading->ShowProgress(progress);
        EXPECT_THAT(loading->GetInChildren<Image>()->fillAmount, FloatNear(fill, 0.0001f)) << progress;
        EXPECT_EQ(loading->GetInChildren<Text>()->text, text);
    }
}

TEST_F(Widgets, ATargetWhoseKindHasNoArrowIsDropped) {
    const auto arrows = Spawn<OutScreenIndicator>(
        "{Canvas: {}, OutScreenIndicator: {mainCanvas: ., rctTrfCanvas: ., indicatorPrefab: match/hud/markers/arrow}}");
    arrows->AddTarget(Object::Create("Calf"), "Protect");
    arrows->AddTarget(Object::Create("Nipper"), "Enemy");
    Frame();
    // Exactly one warning and one child mean that one target got its arrow, while the other was
    // reported once and left nothing behind.
    EXPECT_THAT(TakeWarnings(), ElementsAre("Indicator: 2 = NULL!"));
    EXPECT_EQ(arrows->Owner()->ChildCount(), 1);
}

}  // namespace
}  // namespace tt
