#include "core/behaviours/lifetime.h"
#include "core/config.h"
#include "core/effect_pooler.h"
#include "core/sorters.h"
#include "core/targeting/hit_box.h"
#include "core/targeting/wiring.h"
#include "core/utils/color_utils.h"
#include "core/utils/vector_utils.h"
#include "engine/ui/text.h"
#include "support/world_test.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using CoreTest = WorldTest;

class TargetDummy : public Component, public IHaveFaction, public IHaveTag {
public:
    Faction SpawnerFaction() const override { return _faction; }
    void SetSpawnerFaction(Faction faction) override { _faction = faction; }
    Ref<Tag> MyTag() const override { return _tag; }
    void SetMyTag(Ref<Tag> tag) override { _tag = tag; }

private:
    Faction _faction = Faction::Enemy;
    Ref<Tag> _tag;

    TT_DESCRIBE(TargetDummy, Component)
};
TT_REGISTER(TargetDummy)

TEST_F(CoreTest, TheFactionOptionDecidesBeforeTags) {
    using enum TargetFactionOption;
    using Faction::Enemy, Faction::Player;
    const Ref<Tag> prey = Content::Make<Tag>(), spared = Content::Make<Tag>();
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
    for (const auto& [option, faction, tag, isTarget] : cases) {
        dummy->SetSpawnerFaction(faction);
        dummy->SetMyTag(tag);
        EXPECT_EQ(
            FactionTagFilter(Player).GetAllTargetedObjects({dummy->Owner()}, {prey, spared}, option, {spared}).size(),
            isTarget)
            << EnumName(option) << " against " << EnumName(faction);
    }
}

TEST_F(CoreTest, AHitBoxFindsABodyOnceAndItsCollidersAreJudgedByIt) {
    const Ref<Object> unit = Spawn(
        R"({position: [3.3, 0], Body: {}, TargetDummy: {}, children: {A: {BoxCollider: {}}, B: {BoxCollider: {}}}})");
    const Ref<HitBox> area = Spawn<HitBox>("{scale: [-2, 2], HitBox: {radius: 1}}");
    EXPECT_FLOAT_EQ(area->Radius(), 3);
    EXPECT_THAT(area->GetOverlapObjects(LayerMask::Everything()), ElementsAre(unit));
    const auto colliders = area->GetOverlapColliders(LayerMask::Everything());
    EXPECT_EQ(FactionTagFilter(Faction::Player)
                  .GetAllTargetedColliders(colliders, {}, TargetFactionOption::DifferentFaction)
                  .size(),
              2);
    area->type = HitBoxType::Square;
    EXPECT_FALSE(area->GetOverlapObject(LayerMask::Everything()));
}

TEST_F(CoreTest, PooledEffectsAreReusedAndGetTheirFullTime) {
    for (const std::string timer : {"SelfDisable: {timeToDisable: 0.5}", "EffectDisable: {disableTimer: 0.5}"}) {
        Relaunch();
        AddContent("test/spark", timer);
        const Ref<EffectPooler> pool = Spawn<EffectPooler>("EffectPooler: {objPool: test/spark}");
        EXPECT_FALSE(pool->Generate("smoke", {}));
        EXPECT_FALSE(pool->Generate("smoke", {}));
        // A name that no template has is a mistake: it is logged, once.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no pooled template 'smoke'")));
        const Ref<Object> first = pool->Generate("spark", {});
        EXPECT_NE(pool->Generate(0, {}), first);
        Run(0.3f);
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
    DestroyNow(Spawn("EffectPooler: {}"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("EffectPooler already exists."));
    EXPECT_EQ(EffectPooler::Instance(), first);
    DestroyNow(first->Owner());
    EXPECT_FALSE(EffectPooler::Instance());
}

TEST_F(CoreTest, SortsAreStableAndPutTheMissingLast) {
    const auto at = [&](int x) { return Spawn(fmt::format("position: [{}, 0]", x)); };
    const Ref<Object> origin = at(0), gone = at(1), right = at(5), left = at(-5), near = at(2);
    DestroyNow(gone);
    std::vector list{gone, right, left, near};
    DistanceSorter(origin).Sort(list);
    EXPECT_THAT(list, ElementsAre(near, right, left, gone));
    DistanceSorterDescanding(origin).Sort(list);
    EXPECT_THAT(list, ElementsAre(right, left, near, gone));

    // First picks what Sort would put first, also among equals.
    EXPECT_EQ(DistanceSorter(origin).First(std::vector{gone, left, right}), left);
    EXPECT_EQ(DistanceSorterDescanding(origin).First(std::vector{near, right, left}), right);
    EXPECT_EQ(DistanceSorter(origin).First(std::vector{gone}), gone);
    EXPECT_FALSE(DistanceSorter(origin).First(std::vector<Ref<Object>>{}).WasSet());

    // FirstPassing picks what Sort would put first of those that pass, and tests none beyond it.
    std::vector<Ref<Object>> tested;
    const auto isNotNear = [&](Ref<Object> object) {
        tested.push_back(object);
        return object != near;
    };
    EXPECT_EQ(DistanceSorter(origin).FirstPassing(std::vector{gone, left, near, right}, isNotNear), left);
    EXPECT_THAT(tested, ElementsAre(near, left));
    EXPECT_FALSE(DistanceSorter(origin).FirstPassing(std::vector{near}, isNotNear).WasSet());
}

TEST_F(CoreTest, BrakingStopsABodyWithoutReversingIt) {
    const Ref<Body> body =
        Spawn<Body>("{Body: {gravityScale: 0}, VelocityAlterOverTime: {targetBody: ., velocityAlteration: [-10, 0]}}");
    body->SetVelocity({-3, 5});
    Run(0.5f);
    EXPECT_EQ(body->Velocity(), Vec2(0, 5));
}

TEST_F(CoreTest, DebrisFallsEverFasterAndBouncesLessEachTime) {
    Spawn("{position: [0, -8], layer: Ground, BoxCollider: {size: [20, 2]}}");
    const Ref<Body> body = Spawn<Body>(R"({layer: Debris, Body: {material: {bounciness: .8}}, CircleCollider: {},
        BouncyObject: {body: ., bouncinessReduction: .3, gravityScaleMultiplier: 20, maxGravityScale: 2}})");
    Run(0.2f);
    EXPECT_EQ(body->GravityScale(), 2);
    EXPECT_FLOAT_EQ(body->GetMaterial().bounciness, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return body->Velocity().y > 0; }, 3));
    EXPECT_NEAR(body->GetMaterial().bounciness, 0.2f, 1e-5f);
}

TEST_F(CoreTest, APuddleFollowsASlopeAndEndsAtItsLedgeAlsoWhenMirrored) {
    Spawn("{layer: Ground, PolygonCollider: {points: [[-10, -5], [2, -5], [2, 1]]}}");
    for (const char* pose : {"scale: [1, 1]", "scale: [-1, 1]", "angles: [0, 180, 0]"}) {
        SCOPED_TRACE(pose);
        const Ref<Object> puddle = Spawn(std::string("{") + pose + R"(, children: {Bed: {
            GroundDecal: {width: 6, groundLayers: [Ground]}, children: {A: {position: [-3, 0]}, B: {position: [3, 0]}}}}})");
        Run(0.1f);
        for (const char* name : {"Bed/A", "Bed/B"}) {
            const Vec3 end = puddle->FindChild(name)->Position();
            EXPECT_NEAR(end.x, end.x < 0 ? -3 : 2, 0.2f);
            EXPECT_NEAR(end.y, end.x / 2, 0.05f);
        }
    }
}

TEST_F(CoreTest, TheFrameRateSurvivesAPausedStart) {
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
    EXPECT_EQ(ColorUtils::GetColorFromString("e500ff80"), Config::WHITE_AURA_COLOR.WithAlpha(128 / 255.0f));
    EXPECT_EQ(ColorUtils::FloatNormalizedToHex(0.5f), "80");
    EXPECT_ANY_THROW(ColorUtils::GetColorFromString("e5zzff"));
    EXPECT_FLOAT_EQ(VectorUtils::GetRotationZ({0, 1}), 270);
    EXPECT_FLOAT_EQ(VectorUtils::GetRotationZ({1, 0}), 0);
}

}  // namespace
}  // namespace tt
