/*
 * Checks the shared building blocks of the game: target filters and hit boxes, timed and pooled
 * objects, sorters, small physics and display behaviours, and the helpers for poses, colours and
 * vectors. The CoreTest cases spawn objects from short inline descriptions, move the clock with
 * Run or Frame, and then read the state of the components. Logged errors and warnings are taken
 * out and compared where a mistake is part of the case. The CoreUtils cases call plain functions
 * and need no world.
 */
#include "core/behaviours/lifetime.h"
#include "core/behaviours/presentation.h"
#include "core/config.h"
#include "core/effect_pooler.h"
#include "core/sorters.h"
#include "core/targeting/hit_box.h"
#include "core/targeting/wiring.h"
#include "core/utils/color_utils.h"
#include "core/utils/game_utils.h"
#include "core/utils/transform_utils.h"
#include "core/utils/ui_utils.h"
#include "core/utils/vector_utils.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "support/world_test.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using CoreTest = WorldTest;

// The least an object needs to be judged by the target filter: a faction and a tag that a test can
// set. It is registered so that spawn descriptions can name it.
class TargetDummy : public Component, public IHaveFaction, public IHaveTag {
public:
    Faction SpawnerFaction() const override { return _faction; }
    void SetSpawnerFaction(Faction faction) override { _faction = faction; }
    Ref<Tag> MyTag() const override { return _tag; }
    void SetMyTag(Ref<Tag> tag) override { _tag = tag; }

private:
    // The hit box test relies on this default: it sets no faction, yet expects a filter on the
    // player's side to find the dummy.
    Faction _faction = Faction::Enemy;
    Ref<Tag> _tag;

    TT_DESCRIBE(TargetDummy, Component)
};
TT_REGISTER(TargetDummy)

TEST_F(CoreTest, TheFactionOptionDecidesBeforeTags) {
    using enum TargetFactionOption;
    using Faction::Enemy, Faction::Player;
    const Ref<Tag> prey = Content::Make<Tag>(), spared = Content::Make<Tag>();
    // The filter stands on the player's side. With DifferentFaction a wanted tag brings in even an
    // object of the own faction, while with SameFaction it cannot bring in an enemy. The spared
    // tag is in both lists passed below, and being spared wins, except under the options All and
    // DifferentFactionIgnoreTag, which do not look at tags in these cases.
    const std::tuple<TargetFactionOption, Faction, Ref<Tag>, bool> cases[] = {
        {DifferentFaction, Enemy, {}, true},
        {DifferentFaction, Enemy, spared, false},
        {DifferentFaction, Player, prey, true},
        {DifferentFaction, Player, {}, false},
        {SameFaction, Enemy, prey, false},
        {SameFaction, Player, prey, true},
        {SameFaction, Player, spared, false},
        {All, Player, spared, true},
        {DifferentFactionIgnoreTag, Enemy, spared, true},
        {DifferentFactionIgnoreTag, Player, prey, false},
        {TargetFactionOption::None, Enemy, {}, false}};
    const Ref<TargetDummy> dummy = Spawn<TargetDummy>("TargetDummy: {}");
    // One dummy serves all the cases, so both its faction and its tag must be set each time, also
    // when the tag is empty.
    for (const auto& [option, faction, tag, isTarget] : cases) {
        dummy->SetSpawnerFaction(faction);
        dummy->SetMyTag(tag);
        // The list holds one object at most, so its size of 0 or 1 compares directly with the
        // bool.
        EXPECT_EQ(
            FactionTagFilter(Player).GetAllTargetedObjects({dummy->Owner()}, {prey, spared}, option, {spared}).size(),
            isTarget)
            << EnumName(option) << " against " << EnumName(faction);
    }
}

TEST_F(CoreTest, AHitBoxFindsABodyOnceAndItsCollidersAreJudgedByIt) {
    // The body and the faction sit on the parent, the two colliders on children that have neither.
    // Whoever judges a collider must therefore go up to its body.
    const Ref<Object> unit = Spawn(
        R"({position: [3.3, 0], Body: {}, TargetDummy: {}, children: {A: {BoxCollider: {}}, B: {BoxCollider: {}}}})");
    // The negative scale mirrors the area, and the radius must still come out positive.
    const Ref<HitBox> area = Spawn<HitBox>("{scale: [-2, 2], HitBox: {radius: 1}}");
    EXPECT_FLOAT_EQ(area->Radius(), 3);
    // Both colliders overlap the area, but they belong to one body, so the unit is listed once.
    // The list of colliders below keeps both.
    EXPECT_THAT(area->GetOverlapObjects(LayerMask::Everything()), ElementsAre(unit));
    const auto colliders = area->GetOverlapColliders(LayerMask::Everything());
    EXPECT_EQ(FactionTagFilter(Faction::Player)
                  .GetAllTargetedColliders(colliders, {}, TargetFactionOption::DifferentFaction)
                  .size(),
              2);
    // With the same scale and radius the square does not reach the unit, so the shape does take
    // part in the query.
    area->type = HitBoxType::Square;
    EXPECT_FALSE(area->GetOverlapObject(LayerMask::Everything()));
}

// Game time from its start, so that a frozen game keeps it.
TEST_F(CoreTest, AnObjectThatDestroysItselfGoesAfterItsTimeOfGameTime) {
    const Ref<Object> flare = Spawn("SelfDestroy: {destroyTime: 0.5}");
    Run(0.4f);
    EXPECT_TRUE(flare);
    Time::SetScale(0);
    Run(0.5f);
    EXPECT_TRUE(flare) << "no game time passes while the game is frozen";
    Time::SetScale(1);
    // Game time is now 0.4 + 0.2 = 0.6 s, past the 0.5 s. The frozen stretch in between has added
    // nothing.
    Run(0.2f);
    EXPECT_FALSE(flare);
}

TEST_F(CoreTest, PooledEffectsAreReusedAndGetTheirFullTime) {
    for (const std::string timer : {"SelfDisable: {timeToDisable: 0.5}", "EffectDisable: {disableTimer: 0.5}"}) {
        // Each round needs a fresh world: the content has the same path in both, and a pooler left
        // from the first round would keep the second from becoming the instance.
        Relaunch();
        AddContent("test/spark", timer);
        const Ref<EffectPooler> pool = Spawn<EffectPooler>("EffectPooler: {objPool: test/spark}");
        // Asked twice so that the check on the log can prove that the error is not repeated.
        EXPECT_FALSE(pool->Generate("smoke", {}));
        EXPECT_FALSE(pool->Generate("smoke", {}));
        EXPECT_FALSE(pool->Generate("", {}));
        // A name that no template has is a mistake: it is logged, once. No name asks for no effect.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no pooled template 'smoke'")));
        const Ref<Object> first = pool->Generate("spark", {});
        // The first spark is still active, so the pool must hand out another one. Templates can be
        // asked for by index as well as by name.
        EXPECT_NE(pool->Generate(0, {}), first);
        Run(0.3f);
        // Switched off by hand with 0.2 s left on its timer. When it is reused it must start again
        // from 0.5 s: a timer that ran on would end it before the check at 0.4 s, and the new one
        // ends it before 0.6 s.
        first->SetActive(false);
        EXPECT_EQ(pool->Generate(0, {4, 0, 0}), first);
        EXPECT_EQ(first->Position().x, 4);
        Run(0.4f);
        EXPECT_TRUE(first->IsActive()) << timer;
        Run(0.2f);
        EXPECT_FALSE(first->IsActive()) << timer;
    }
}

TEST_F(CoreTest, ASecondSceneManagerStaysUnregistered) {
    const Ref<EffectPooler> first = Spawn<EffectPooler>("EffectPooler: {}");
    // Destroying the refused second pooler must not clear the instance, which still belongs to the
    // first. Only the end of the first one clears it.
    DestroyNow(Spawn("EffectPooler: {}"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("EffectPooler already exists."));
    EXPECT_EQ(EffectPooler::Instance(), first);
    DestroyNow(first->Owner());
    EXPECT_FALSE(EffectPooler::Instance());
}

TEST_F(CoreTest, SortsAreStableAndPutTheMissingLast) {
    const auto at = [&](int x) { return Spawn(fmt::format("position: [{}, 0]", x)); };
    // The destroyed object leaves a reference that was once set but now leads nowhere. Right and
    // left are equally far from the origin, so their order in the results shows whether a sort is
    // stable.
    const Ref<Object> origin = at(0), gone = at(1), right = at(5), left = at(-5), near = at(2);
    DestroyNow(gone);
    std::vector list{gone, right, left, near};
    DistanceSorter(origin).Sort(list);
    EXPECT_THAT(list, ElementsAre(near, right, left, gone));
    // The missing one stays last here too, so the descending order is not simply the ascending one
    // reversed.
    DistanceSorterDescanding(origin).Sort(list);
    EXPECT_THAT(list, ElementsAre(right, left, near, gone));

    // First picks what Sort would put first, also among equals.
    EXPECT_EQ(DistanceSorter(origin).First(std::vector{gone, left, right}), left);
    EXPECT_EQ(DistanceSorterDescanding(origin).First(std::vector{near, right, left}), right);
    // A list with nothing but a missing object returns that reference, while an empty list returns
    // one that was never set. WasSet tells the two apart.
    EXPECT_EQ(DistanceSorter(origin).First(std::vector{gone}), gone);
    EXPECT_FALSE(DistanceSorter(origin).First(std::vector<Ref<Object>>{}).WasSet());

    // FirstPassing picks what Sort would put first of those that pass, and tests none beyond it.
    std::vector<Ref<Object>> tested;
    // Records each object it is asked about, so that the test can check the number and the order
    // of the calls.
    const auto isNotNear = [&](Ref<Object> object) {
        tested.push_back(object);
        return object != near;
    };
    EXPECT_EQ(DistanceSorter(origin).FirstPassing(std::vector{gone, left, near, right}, isNotNear), left);
    // Near comes first and fails, left passes and ends the search. Right is just as far away but
    // later in the list, so it is not tested, and neither is the missing one.
    EXPECT_THAT(tested, ElementsAre(near, left));
    EXPECT_FALSE(DistanceSorter(origin).FirstPassing(std::vector{near}, isNotNear).WasSet());
}

TEST_F(CoreTest, BrakingStopsABodyWithoutReversingIt) {
    // A negative alteration slows the motion whichever way it points: -3 goes towards 0, not to
    // -8. In 0.5 s it could take off 5, more than the 3 there are, so it must stop at 0. Gravity
    // is off so that the 5 upwards stays exact.
    const Ref<Body> body =
        Spawn<Body>("{Body: {gravityScale: 0}, VelocityAlterOverTime: {targetBody: ., velocityAlteration: [-10, 0]}}");
    body->SetVelocity({-3, 5});
    Run(0.5f);
    EXPECT_EQ(body->Velocity(), Vec2(0, 5));
}

TEST_F(CoreTest, DebrisFallsEverFasterAndBouncesLessEachTime) {
    // The top of the ground lies at -8 + 1 = -7, well below the body's start, so the first checks
    // are made while it is still falling.
    Spawn("{position: [0, -8], layer: Ground, BoxCollider: {size: [20, 2]}}");
    const Ref<Body> body = Spawn<Body>(R"({layer: Debris, Body: {material: {bounciness: .8}}, CircleCollider: {},
        BouncyObject: {body: ., bouncinessReduction: .3, gravityScaleMultiplier: 20, maxGravityScale: 2}})");
    Run(0.2f);
    EXPECT_EQ(body->GravityScale(), 2);
    // One reduction has been taken before any bounce, 0.8 - 0.3 = 0.5, and the first bounce takes
    // the next, down to 0.2. The gravity scale has reached its cap of 2 by now.
    EXPECT_FLOAT_EQ(body->GetMaterial().bounciness, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return body->Velocity().y > 0; }, 3));
    EXPECT_NEAR(body->GetMaterial().bounciness, 0.2f, 1e-5f);
}

TEST_F(CoreTest, ShippedDebrisInTheAirGainsItsOwnWeightEachSecondUpToFiveTimes) {
    // The shipped piece is abstract and is spawned through a description that extends it, so the
    // test covers the values in the content itself.
    const Ref<Body> piece = Spawn<Body>("{extends: props/parts/fragment, abstract: false}");
    float seconds = 0;
    // Growth by its own amount each second is exponential: e^0.5 = 1.65, e^1 = 2.72 and e^1.5 =
    // 4.48. At 3 s it would be about 20, so the cap of 5 holds. The 2% allow for growth in steps.
    for (const auto& [at, scale] : {std::pair{0.5f, 1.65f}, {1, 2.72f}, {1.5f, 4.48f}, {3, 5}}) {
        // The times count from the spawn, so each round runs just the difference to the one
        // before: 0.5, 0.5, 0.5 and 1.5 s.
        Run(at - std::exchange(seconds, at));
        EXPECT_NEAR(piece->GravityScale(), scale, scale * 0.02f) << at << " s";
    }
}

TEST_F(CoreTest, APuddleFollowsASlopeAndEndsAtItsLedgeAlsoWhenMirrored) {
    // The upper side runs from (-10, -5) to (2, 1), which is the line y = x / 2 through the
    // puddle's place at the origin, and ends in a ledge at x = 2.
    Spawn("{layer: Ground, PolygonCollider: {points: [[-10, -5], [2, -5], [2, 1]]}}");
    for (const char* pose : {"scale: [1, 1]", "scale: [-1, 1]", "angles: [0, 180, 0]"}) {
        SCOPED_TRACE(pose);
        const Ref<Object> puddle = Spawn(std::string("{") + pose + R"(, children: {Bed: {
            GroundDecal: {width: 6, groundLayers: [Ground]}, children: {A: {position: [-3, 0]}, B: {position: [3, 0]}}}}})");
        Run(0.1f);
        for (const char* name : {"Bed/A", "Bed/B"}) {
            const Vec3 end = puddle->FindChild(name)->Position();
            // Mirroring swaps the sides of A and B, so the expected end follows from the sign of x
            // and not from the name. The left end keeps its half width of 3, while the right one
            // is cut from 3 to 2 by the ledge.
            EXPECT_NEAR(end.x, end.x < 0 ? -3 : 2, 0.2f);
            EXPECT_NEAR(end.y, end.x / 2, 0.05f);
        }
    }
}

TEST_F(CoreTest, AParticleSwitchStartsAndStopsItsEffectToMatch) {
    // The effect does not play by itself and loops once started, so both its start and its stop
    // can come only from the switch.
    const auto effect = Spawn<ParticleEmitter>(
        "{ParticleEmitter: {playOnEnable: false, loop: true}, ParticleSytemAnimationController: {}}");
    ParticleSytemAnimationController& control = *effect->Get<ParticleSytemAnimationController>();
    // Repeats the first value to check that a switch left on keeps the effect playing, and goes
    // through off and on twice.
    for (const bool isActive : {true, true, false, true, false}) {
        control.isActive = isActive;
        Frame();
        EXPECT_EQ(effect->IsPlaying(), isActive);
    }
}

TEST_F(CoreTest, TheFrameRateSurvivesAPausedStart) {
    // No game time passes in the first frames, so there is nothing to work a rate out from. The
    // label must show 0 then and still find the true rate once time runs.
    Time::SetScale(0);
    const Ref<Text> label = Spawn<Text>("{Text: {}, FrameRateCounter: {fpsUiText: .}}");
    Run(0.1f);
    EXPECT_EQ(label->text, "FPS: 0");
    Time::SetScale(1);
    Run(3);
    EXPECT_THAT(label->text, testing::AnyOf("FPS: 60", "FPS: 61"));
}

TEST(CoreUtils, ColourTextsAndAnglesKeepTheirConventions) {
    EXPECT_EQ(ColorUtils::GetStringFromColor(Config::GOLD_COLOR, true), "F9D20CFF");
    // Eight digits are red, green, blue and alpha, and small letters are read as well. The alpha
    // 80 is 128 in decimal, hence 128 / 255.
    EXPECT_EQ(ColorUtils::GetColorFromString("e500ff80"), Config::WHITE_AURA_COLOR.WithAlpha(128 / 255.0f));
    // 0.5 * 255 = 127.5 is rounded up to 128, which is 80. Cutting it off would give 7F.
    EXPECT_EQ(ColorUtils::FloatNormalizedToHex(0.5f), "80");
    EXPECT_ANY_THROW(ColorUtils::GetColorFromString("e5zzff"));
    // Angles run clockwise and stay positive: straight up is 270, where the usual counterclockwise
    // angle would be 90.
    EXPECT_FLOAT_EQ(VectorUtils::GetRotationZ({0, 1}), 270);
    EXPECT_FLOAT_EQ(VectorUtils::GetRotationZ({1, 0}), 0);
}

TEST(CoreUtils, PointsInDepthAreClampedAndJudgedByTheirPlaneAlone) {
    const Bounds box{{0, 0}, {2, 2}};
    EXPECT_EQ(VectorUtils::Clamp(Vec3(5, -5, 9), box), Vec2(2, 0));
    EXPECT_TRUE(VectorUtils::IsWithin(Vec3(1, 1, 100), box));
    // The edge does not count as within, although Clamp returns points that lie on it.
    EXPECT_FALSE(VectorUtils::IsWithin(Vec3(2, 1, 0), box)) << "on the edge";
    EXPECT_EQ(VectorUtils::GetHeading2DTo(Vec3(1, 1, 5), Vec2(4, 5)), Vec2(3, 4));
    // The heading (3, 4) has length 5, so the direction is (3 / 5, 4 / 5). The depth of 5 must not
    // enter that length.
    EXPECT_EQ(VectorUtils::GetDirection2DTo(Vec3(1, 1, 5), Vec2(4, 5)), Vec2(0.6f, 0.8f));
    // Same place in the plane, different depth: the heading has no length, and the result is zero
    // instead of a division by it.
    EXPECT_EQ(VectorUtils::GetDirection2DTo(Vec3(4, 5, 1), Vec2(4, 5)), Vec2(0, 0));
}

TEST_F(CoreTest, TransformUtilsChangeOneAxisOfOnePartOfThePose) {
    using namespace TransformUtils;
    using Change = void (*)(Ref<Object>, float);
    using Read = Vec3 (Object::*)() const;
    // One row of the table: a helper, the argument for it, the getter that shows its effect and
    // the whole vector expected. Comparing all three axes also catches a helper that disturbs an
    // axis it should leave alone.
    struct Case {
        const char* name;
        Change change;
        float value;
        Read read;
        Vec3 expected;
    };
    // Under a parent at (10, 0, 0) that doubles: local position (1, 2, 3) lies at (12, 4, 6). For the world's angles
    // the parent is turned by 20 degrees as well, so the child's own 30 are 50 in the world.
    const Case cases[] = {
        {"SetPositionX", SetPositionX, 4, &Object::Position, {4, 4, 6}},
        {"SetPositionY", SetPositionY, 5, &Object::Position, {12, 5, 6}},
        {"SetPositionZ", SetPositionZ, 5, &Object::Position, {12, 4, 5}},
        {"ChangePositionXBy", ChangePositionXBy, 1, &Object::Position, {13, 4, 6}},
        {"ChangePositionYBy", ChangePositionYBy, 1, &Object::Position, {12, 5, 6}},
        {"ChangePositionZBy", ChangePositionZBy, 1, &Object::Position, {12, 4, 7}},
        {"SetLocalPosX", SetLocalPosX, 5, &Object::LocalPosition, {5, 2, 3}},
        {"SetLocalPosY", SetLocalPosY, 5, &Object::LocalPosition, {1, 5, 3}},
        {"SetLocalPosZ", SetLocalPosZ, 5, &Object::LocalPosition, {1, 2, 5}},
        {"ChangeLocalPosXBy", ChangeLocalPosXBy, 1, &Object::LocalPosition, {2, 2, 3}},
        {"ChangeLocalPosYBy", ChangeLocalPosYBy, 1, &Object::LocalPosition, {1, 3, 3}},
        {"ChangeLocalPosZBy", ChangeLocalPosZBy, 1, &Object::LocalPosition, {1, 2, 4}},
        {"SetLocalScale", SetLocalScale, 4, &Object::LocalScale, {4, 4, 4}},
        {"MultiplyLocalScaleBy", MultiplyLocalScaleBy, 2, &Object::LocalScale, {2, 4, 6}},
        {"SetLocalScaleX", SetLocalScaleX, 5, &Object::LocalScale, {5, 2, 3}},
        {"SetLocalScaleY", SetLocalScaleY, 5, &Object::LocalScale, {1, 5, 3}},
        {"SetLocalScaleZ", SetLocalScaleZ, 5, &Object::LocalScale, {1, 2, 5}},
        {"ChangeLocalScaleXBy", ChangeLocalScaleXBy, 1, &Object::LocalScale, {2, 2, 3}},
        {"ChangeLocalScaleYBy", ChangeLocalScaleYBy, 1, &Object::LocalScale, {1, 3, 3}},
        {"ChangeLocalScaleZBy", ChangeLocalScaleZBy, 1, &Object::LocalScale, {1, 2, 4}},
        {"SetLocalEulerAnglesX", SetLocalEulerAnglesX, 45, &Object::LocalAngles, {45, 0, 30}},
        {"SetLocalEulerAnglesY", SetLocalEulerAnglesY, 45, &Object::LocalAngles, {0, 45, 30}},
        {"SetLocalEulerAnglesZ", SetLocalEulerAnglesZ, 45, &Object::LocalAngles, {0, 0, 45}},
        {"ChangeLocalEulerAnglesXBy", ChangeLocalEulerAnglesXBy, 15, &Object::LocalAngles, {15, 0, 30}},
        {"ChangeLocalEulerAnglesYBy", ChangeLocalEulerAnglesYBy, 15, &Object::LocalAngles, {0, 15, 30}},
        {"ChangeLocalEulerAnglesZBy", ChangeLocalEulerAnglesZBy, 15, &Object::LocalAngles, {0, 0, 45}},
        {"SetEulerAnglesZ", SetEulerAnglesZ, 45, &Object::Angles, {0, 0, 45}},
        {"ChangeEulerAnglesZBy", ChangeEulerAnglesZBy, 15, &Object::Angles, {0, 0, 65}},
        {"SetEulerAnglesX", SetEulerAnglesX, 45, &Object::Angles, {45, 0, 50}},
        {"SetEulerAnglesY", SetEulerAnglesY, 45, &Object::Angles, {0, 45, 50}},
        {"ChangeEulerAnglesXBy", ChangeEulerAnglesXBy, 15, &Object::Angles, {15, 0, 50}},
        {"ChangeEulerAnglesYBy", ChangeEulerAnglesYBy, 15, &Object::Angles, {0, 15, 50}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new parent and child for each row, so that no change carries over into the next.
        const Ref<Object> parent = Spawn("{position: [10, 0, 0], scale: 2, children: {Child: {}}}");
        const Ref<Object> child = parent->FindChild("Child");
        child->SetLocalPosition(Vec3(1, 2, 3));
        child->SetLocalScale(Vec3(1, 2, 3));
        child->SetLocalAngles({0, 0, 30});
        // Only rows that read world angles turn the parent. For the others a turned parent would
        // move the child away from (12, 4, 6) and spoil the expected positions.
        if (test.read == &Object::Angles) parent->SetLocalAngles({0, 0, 20});
        test.change(child, test.value);
        const Vec3 got = (*child.*test.read)();
        // Poses pass through the parent's scale and rotation, so they are compared with a
        // tolerance and not exactly.
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(got[axis], test.expected[axis], 1e-3f) << "axis " << axis;
    }
}

TEST_F(CoreTest, RectTransformUtilsChangeOneAxisOfThePlaceOrTheSize) {
    using namespace RectTransformUtils;
    using Change = void (*)(Ref<Rect>, float);
    // Each helper gets 5, and the box starts at (10, 20) with size (100, 50). Setting x gives 5
    // and changing it gives 15. Place and size are both compared, so a resize that moved the box
    // would show.
    const std::tuple<const char*, Change, Vec2, Vec2> cases[] = {
        {"SetAnchorPosX", SetAnchorPosX, {5, 20}, {100, 50}},
        {"SetAnchorPosY", SetAnchorPosY, {10, 5}, {100, 50}},
        {"ChangeAnchorPosXBy", ChangeAnchorPosXBy, {15, 20}, {100, 50}},
        {"ChangeAnchorPosYBy", ChangeAnchorPosYBy, {10, 25}, {100, 50}},
        {"SetSizeDeltaX", SetSizeDeltaX, {10, 20}, {5, 50}},
        {"SetSizeDeltaY", SetSizeDeltaY, {10, 20}, {100, 5}},
        {"ChangeSizeDeltaXBy", ChangeSizeDeltaXBy, {10, 20}, {105, 50}},
        {"ChangeSizeDeltaYBy", ChangeSizeDeltaYBy, {10, 20}, {100, 55}},
    };
    for (const auto& [name, change, place, size] : cases) {
        SCOPED_TRACE(name);
        const Ref<Rect> box = Spawn("{Canvas: {}, children: {Box: {Rect: {at: [10, 20], size: [100, 50]}}}}")
                                  ->FindChild("Box")
                                  ->Get<Rect>();
        change(box, 5);
        EXPECT_EQ(box->AnchoredPosition(), place);
        EXPECT_EQ(box->SizeDelta(), size);
    }
}

TEST_F(CoreTest, GetChildrenListsTheDirectChildrenInOrder) {
    // The names are out of alphabetical order to show that the order of the children is kept, and
    // Deep must be left out because it is a grandchild.
    const Ref<Object> parent = Spawn("{children: {B: {children: {Deep: {}}}, A: {}, C: {}}}");
    std::vector<std::string> names;
    for (const Ref<Object>& child : TransformUtils::GetChildren(parent)) names.emplace_back(child->Name());
    EXPECT_THAT(names, ElementsAre("B", "A", "C"));
}

TEST(CoreUtils, ObjectiveModesAreShownByTheirPlayersNames) {
    using enum ObjectiveModeType;
    // The names in code and on screen do not match: Hunt is shown as "Rampage", and "Hunt" is what
    // TakeDown is called. Deriving the text from the enum's name would therefore mislabel modes.
    for (const auto& [mode, name] : {std::pair{Hunt, "Rampage"},
                                     {TakeDown, "Hunt"},
                                     {DestroyBase, "Assault"},
                                     {DefendBase, "Protect"},
                                     {Survive, "Survive"},
                                     {Duel, "Duel"},
                                     {Escape, "Escape"}}) {
        EXPECT_EQ(MissionUtils::GetName(mode), name);
    }
}

}  // namespace
}  // namespace tt
