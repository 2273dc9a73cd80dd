/*
 * Checks the scenery around the fight: rows of tiles, skylines, layers that follow the camera,
 * backdrop effects, and the platforms and branches that units stand on. Each test spawns a small
 * scene from text, lets some frames pass and compares positions, layers or colours with numbers
 * worked out by hand. When a thing is built matters here: some rows are laid during the spawn and
 * others on their first frame, and the layers react to camera moves made after they have come in.
 */
#include "data/state/character_selection.h"
#include "engine/content/audit.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "stage/effects/background_visual_effect.h"
#include "stage/level_y_limiter.h"
#include "stage/platforms/special_platform.h"
#include "stage/platforms/special_platform_detector.h"
#include "stage/scenery/parallax.h"
#include "support/world_test.h"

namespace tt {
namespace {

using SceneryTest = WorldTest;
using testing::FloatNear;
using testing::Pointwise;

TEST_F(SceneryTest, RowsOfTilesOverlapOrKeepTheirStep) {
    AddContent("test/tile", "SpriteRenderer: {sprite: art/arenas/jungle#ground-fill}");
    // Left to itself a gapless row steps by 7.9, and a chasm steps by the length it is given. The
    // last row begins one step in, at 3 instead of 0, and despite the setting's name its steps are
    // all equal.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"isNoGap: true", {0, 7.9f, 15.8f}},
        {"isNoGap: true, isChasm: true, posXLenght: 5", {0, 5, 10}},
        {"randomizeXRange: 3", {3, 6, 9}}};
    for (const auto& [settings, expected] : cases) {
        const Ref<Object> row =
            Spawn(fmt::format("layer: FirstView\nCasmGenerator: {{bgVariant: test/tile, amount: 3, {}}}", settings));
        // Read with no frame in between, so this generator has to lay its tiles as it is spawned.
        std::vector<float> places;
        for (const Ref<Object>& tile : row->Children()) places.push_back(tile->Position().x);
        EXPECT_THAT(places, Pointwise(FloatNear(0.01f), expected)) << settings;
        // The tile's own content names no layer, so this one can only come from the row.
        EXPECT_TRUE(row->Child(2)->IsOnLayer("FirstView"));
    }
}

TEST_F(SceneryTest, ContentCheckRefusesARowOfTilesWithNothingToLay) {
    AddContent("broken/row", "CasmGenerator: {amount: 3}");
    AddContent("broken/bare", "CasmGenerator: {bgVariant: test/bare, amount: 3}");
    // Lies outside the audited "broken" folder, so the fault has to be found through the row that
    // uses it.
    AddContent("test/bare", "{}");
    // A superset is asked for, because the audit may report other mistakes about such bare
    // content.
    EXPECT_THAT(AuditContent("broken").mistakes,
                testing::IsSupersetOf({testing::HasSubstr("needs a bgVariant"),
                                       testing::HasSubstr("every bgVariant needs a sprite on its root")}));
}

TEST_F(SceneryTest, AFlipIsEitherWayWithEvenOdds) {
    AddContent("test/flipper",
               "{SpriteRenderer: {sprite: art/arenas/jungle#ground-fill}, RandomizeFlip: {spriteToFlip: "
               "., flipX: true}}");
    for (int i = 0; i < 400; ++i) Spawn("extends: test/flipper");
    Frame();
    const auto sprites = Scenes::FindAll<SpriteRenderer>();
    ASSERT_EQ(sprites.size(), 400U);
    // For 400 even draws the standard deviation is 10, so the margin of 30 allows three of them.
    EXPECT_NEAR(std::ranges::count_if(sprites, [](Ref<SpriteRenderer> each) { return each->flipX; }), 200, 30);
}

TEST_F(SceneryTest, LayersFollowTheCameraLessOnATallerStage) {
    const Ref<Object> scene = Spawn(R"(
LevelYLimiter: {}
ParallaxBackgroundYLimiter:
  {levelYLimiter: ., initialStageHeight: 17.5, parallaxBackgrounds: ./Layer, initialParallaxLevels: .25}
children:
  Camera: {}
  Layer: {ParallaxBackground: {cameraTransform: $Camera, parallaxEffectMultiplier: [.5, 0]}}
)");
    // Lets the layer take note of where the camera starts before the limits change and the camera
    // moves.
    Frame();
    // From -9 to 26: twice the tuned height, with its middle at 8.5.
    scene->Get<LevelYLimiter>()->SetYLimit({{-3, 20}, {-5, 25}});
    scene->FindChild("Camera")->SetPosition(Vec2(10, 18.5f));
    Frame();
    // Sideways the layer keeps its own multiplier: 10 times .5 is 5. Its upward multiplier is
    // written as 0, so the rise checked next comes from the limiter's work.
    EXPECT_NEAR(scene->FindChild("Layer")->Position().x, 5, 0.001f);
    EXPECT_NEAR(scene->FindChild("Layer")->Position().y, 3.8f, 0.001f);
}

// A layer only follows the camera's moves: where the camera stands when the layer comes in does not shift it.
TEST_F(SceneryTest, ALayerStaysWherePlacedUntilTheCameraMoves) {
    const Ref<Object> scene = Spawn(R"(
children:
  Camera: {position: [40, 6]}
  Layer: {position: [3, 1], ParallaxBackground: {cameraTransform: $Camera, parallaxEffectMultiplier: [.5, .25]}}
)");
    const Ref<Object> layer = scene->FindChild("Layer");
    // Two frames with a still camera, so that a shift which appears only on the second one is
    // caught too.
    Frame();
    Frame();
    EXPECT_EQ(Vec2(layer->Position()), Vec2(3, 1));
    // The camera moves by (4, 8), and the multipliers turn that into (2, 2), which takes the layer
    // from (3, 1) to (5, 3).
    scene->FindChild("Camera")->SetPosition(Vec2(44, 14));
    Frame();
    EXPECT_EQ(Vec2(layer->Position()), Vec2(5, 3));
}

TEST_F(SceneryTest, ASkylineIsOfWholeBuildingsInTheLookOfTheArena) {
    // Brings in the managers, among them the CharacterSelection used next. The arena has to be
    // chosen before the skyline is spawned, since the buildings take their look from it.
    Spawn("extends: app/managers");
    Run(0.1f);
    CharacterSelection::Instance()->SetArenaSelected(BGArena::Desert);
    const Ref<Object> skyline =
        Spawn("BuildingCountRandomize: {buildingGenerator: stage/backdrops/tiles/town, buildingCount: 12}");
    Frame();
    ASSERT_EQ(skyline->Children().size(), 12u);
    const Atlas desert = Atlas::Named("art/arenas/desert");
    // The first building is measured from the origin, so it obeys the same limits of 10 to 24 as
    // the gaps between the others.
    float lastX = 0;
    for (const Ref<Object>& building : skyline->Children()) {
        const Vec3 at = building->Position();
        EXPECT_GE(at.x - lastX, 10);
        EXPECT_LE(at.x - lastX, 24);
        EXPECT_TRUE(at.y <= -11 && at.y >= -19 && at.y == std::round(at.y)) << at.y;
        lastX = at.x;

        const auto pieces = building->Children();
        // Stops the test here if the count is wrong, because the lines below need at least a first
        // and a last piece.
        ASSERT_TRUE(pieces.size() >= 4 && pieces.size() <= 8);
        std::vector<float> steps;
        for (size_t i = 1; i < pieces.size(); ++i)
            steps.push_back(pieces[i]->Position().x - pieces[i - 1]->Position().x);
        // Middle pieces are 1.96 apart, while the steps next to the two ends are only 0.96. Five
        // pieces, for example, give 0.96, 1.96, 1.96, 0.96.
        std::vector<float> expected(pieces.size() - 1, 1.96f);
        expected.front() = expected.back() = 0.96f;
        EXPECT_THAT(steps, Pointwise(FloatNear(0.001f), expected));
        EXPECT_EQ(pieces.front()->Get<SpriteRenderer>()->sprite, desert.Find("town-left"));
        EXPECT_EQ(pieces.back()->Get<SpriteRenderer>()->sprite, desert.Find("town-right"));
    }
}

TEST_F(SceneryTest, ARowLaidOnItsFirstFrameTakesItsLayer) {
    AddContent("test/tile", "SpriteRenderer: {sprite: art/arenas/jungle#ground-fill}");
    const Ref<Object> row = Spawn(
        "layer: SecondView\nBGGenerator: {bgVariant: test/tile, amount: 2, randomizeXRange: 4, randomizeYRange: 2}");
    EXPECT_TRUE(row->Children().empty()) << "not before its first frame";
    Frame();
    ASSERT_EQ(row->Children().size(), 2u);
    // The second tile stands at two steps of 4. As in the other kind of row, the first tile is
    // already one step in.
    EXPECT_EQ(row->Child(1)->Position(), Vec3(8, 2, 0));
    EXPECT_TRUE(row->Child(1)->IsOnLayer("SecondView"));
}

TEST_F(SceneryTest, AUnitListsTheSpecialGroundItMayUse) {
    const auto user =
        Spawn<SpecialPlatformUser>("SpecialPlatformUser: {usableSpecialPlatform: [TreeBranch, MobGround]}");
    EXPECT_TRUE(user->CanUse(SpecialPlatformType::TreeBranch));
    EXPECT_FALSE(user->CanUse(SpecialPlatformType::PlayerGround));
}

TEST_F(SceneryTest, ALayerCreepsAgainstTheCameraOnceWoken) {
    const Ref<Object> scene = Spawn(R"(
children:
  Camera: {}
  Layer: {Parallax: {cam: $Camera, distanceY: 12}}
)");
    const Ref<Object> camera = scene->FindChild("Camera");
    const Ref<Object> layer = scene->FindChild("Layer");
    // Moved while the layer is still asleep. These 5 units must not be made up for once it wakes.
    camera->SetPosition(Vec2(0, 5));
    Frame();
    EXPECT_EQ(layer->Position().y, 0) << "asleep, it stays put";
    layer->Get<Parallax>()->Parallax_OnPlayerRegistered();
    Run(0.2f);
    camera->SetPosition(Vec2(0, 15));
    Frame();
    // One frame's worth of creep: the camera rose by 10, and the layer goes the other way at 12
    // times that per second. Anything more would mean that the earlier move had been counted.
    EXPECT_NEAR(layer->Position().y, -12 * 10 * kFrame, 0.001f);
}

TEST_F(SceneryTest, ABackdropEffectCutOffInMidFadeCanBeUsedAgain) {
    const auto effect = Spawn<BackgroundVisualEffect>(
        "SpriteRenderer: {color: FFFFFF80}\nBackgroundVisualEffect: {fadeInDuration: .5, fadeOutDuration: .5}");
    // The fade in takes .5, so switching the object off after .2 catches it with its alpha still
    // on the way up.
    effect->Initiate(1);
    Run(0.2f);
    effect->Owner()->SetActive(false);

    effect->Owner()->SetActive(true);
    effect->Initiate(1);
    Run(1);
    // The 80 at the end of the colour is hexadecimal, 128 of 255, or about .5. The effect must
    // return to this alpha and not to the lower one at which it was cut off.
    EXPECT_NEAR(effect->Get<SpriteRenderer>()->color.a, 0.5f, 0.01f);
    // A call while the effect is still showing must not hold it for the new, long time: 1.2 later
    // it has faded and switched itself off.
    effect->Initiate(100);
    Run(1.2f);
    EXPECT_FALSE(effect->Owner()->IsActive());
}

TEST_F(SceneryTest, APlatformOverAPitBecomesGround) {
    Spawn("extends: stage/ground/flat_8");
    // The two platforms differ only in x: the first is above the flat ground, and at 20 there is
    // none below.
    const auto overGround = Spawn<Collider>("{extends: stage/ground/platform, position: [0, 20]}");
    const auto overPit = Spawn<Collider>("{extends: stage/ground/platform, position: [20, 20]}");
    Frame();
    EXPECT_TRUE(overGround->IsOneWay() && overGround->Owner()->IsOnLayer("Platform"));
    EXPECT_TRUE(!overPit->IsOneWay() && overPit->Owner()->IsOnLayer("Ground"));
}

TEST_F(SceneryTest, OnlyThoseWhoMayUseABranchStandOnIt) {
    Spawn("extends: stage/ground/branch");
    // The last row lists the branch both as usable and as unusable, and the refusal wins.
    const std::pair<const char*, bool> cases[] = {
        {"useableSpecialPlatformType: TreeBranch", true},
        {"useableSpecialPlatformType: MobGround", false},
        {"useableSpecialPlatformType: TreeBranch, unusableSpecialPlatformType: TreeBranch", false}};
    for (const auto& [kinds, stands] : cases) {
        // The feelers reach 2 units each way, further than the body, so the branch below is sensed
        // before the climber lands on it.
        const Ref<Object> climber = Spawn(fmt::format(R"(
layer: GroundCollider
position: [0, 3]
Body: {{}}
BoxCollider: {{}}
children:
  Feelers: {{layer: Sensor, BoxCollider: {{size: 4, trigger: true}}, SpecialPlatformDetector: {{{}}}}}
)",
                                                      kinds));
        climber->GetInChildren<SpecialPlatformDetector>()->StartHandleSpecialPlatform(climber->Get<Collider>(),
                                                                                      LayerMask::Of({"Platform"}));
        Run(1);
        // The climber starts at y = 3. Whoever may not use the branch falls through it and is
        // below 0 after a second.
        EXPECT_EQ(climber->Position().y > 0, stands) << kinds;
        // Removed at once, so that the next climber finds the branch free.
        DestroyNow(climber);
    }
}

}  // namespace
}  // namespace tt
