/*
 * Draws small scenes, written as YAML, from a sheet of simple SVG shapes and checks single texels
 * of the captured picture. A test spawns objects, captures the screen directly or through Seen,
 * and then reads Screen::Stats, whose figures belong to the latest capture; a figure needed later
 * must be saved before the next one. The usual picture is 200 by 100 pixels at 10 pixels to the
 * world unit, so it shows x from -10 to 10 and y from -5 to 5. Later tests follow atlas pages as
 * they load and go, the notices about visibility, and particles, trails and lines over simulated
 * time.
 */
#include "engine/render/atlas_preloader.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_texture.h"
#include "engine/render/ribbon.h"
#include "engine/render/sprite_renderer.h"
#include "support/picture_test.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Ten units here make one world unit, so the 20 by 20 squares are 2 by 2 in the world. SVG's y
// points down, which puts the flag's pivot of 0 20 at its lower left corner and its red quarter at
// the upper left.
constexpr const char* kShapes = R"(
<g id="white" data-box="0 0 20 20"><rect width="20" height="20" fill="#fff"/></g>
<g id="red" data-box="0 0 20 20"><rect width="20" height="20" fill="#f00"/></g>
<g id="flag" data-box="0 0 20 20" data-pivot="0 20">
  <rect width="20" height="20" fill="#00f"/><rect width="10" height="10" fill="#f00"/></g>
<g id="panel" data-box="0 0 30 30" data-border="10 10 10 10">
  <rect width="30" height="30" fill="#f00"/><rect x="10" y="10" width="10" height="10" fill="#0f0"/></g>
<g id="disc"><circle cx="100" cy="100" r="40" fill="#fff"/></g>
<g id="ink"><circle cx="100" cy="100" r="20" fill="#000"/></g>
<g id="hill" data-box="0 0 400 400"><path d="M0 400L400 0V400Z" fill="#0f0"/></g>
<g id="ring" data-box="0 0 200 200"><circle cx="100" cy="100" r="88" fill="none" stroke="#fff" stroke-width="16"/></g>
<g id="slab" data-box="0 0 400 400">
  <rect y="100" width="400" height="52" fill="#0f0" fill-opacity="0.5"/><rect y="152" width="400" height="248" fill="#0f0"/></g>)";

class Drawing : public PictureTest {
protected:
    Drawing() { BakeSheet("shapes", kShapes, R"(data-flash="true")"); }
};

TEST_F(Drawing, OrderGoesByLayerThenOrderThenDepthThenAge) {
    // Each fragment closes the SpriteRenderer's brace itself, so that the third and fourth can go
    // on to set a position on the object.
    const struct {
        const char* red;
        const char* white;
        Texel onTop;
    } cases[] = {
        {"sortingLayer: Player, order: -50}", "order: 50}", kRedTexel},
        {"order: -50}", "sortingLayer: Sky, order: 50}", kRedTexel},
        {"order: 1}, position: [0, 0, 5]", "order: 0}", kRedTexel},
        {"order: 0}, position: [0, 0, -1]", "order: 0}", kRedTexel},
        {"order: 0}", "order: 0}", kWhiteTexel},
    };
    for (const auto& [red, white, onTop] : cases) {
        // Doubled braces come out of fmt as single ones. B is listed after A, which makes the
        // white square the younger one and puts it on top when all else is equal, as in the last
        // case.
        const Ref<Object> pair = Spawn(fmt::format(
            "children: {{A: {{SpriteRenderer: {{sprite: shapes#red, {}}}, B: {{SpriteRenderer: {{sprite: shapes#white, "
            "{}}}}}",
            red, white));
        EXPECT_EQ(Seen({0, 0}), onTop) << red << " against " << white;
        // The squares of one case must be gone before the next, or they would take part in its
        // sorting.
        DestroyNow(pair);
    }
}

TEST_F(Drawing, AGroupIsSortedAsOneUntilItIsDisabledOrLeft) {
    const Ref<Object> root = Spawn(R"(
children:
  Outer:
    SortingGroup: {order: 1}
    children:
      Inner:
        SortingGroup: {order: 9}
        children: {Limb: {SpriteRenderer: {sprite: shapes#red, order: 99}}}
  Rival: {SpriteRenderer: {sprite: shapes#white, order: 2}})");
    // The limb's order of 99 counts only inside Inner, and Inner's 9 only inside Outer. Against
    // the rival's 2 stands Outer's 1, so white wins.
    EXPECT_EQ(Seen({0, 0}), kWhiteTexel);
    const Ref<SortingGroup> outer = root->FindChild("Outer")->Get<SortingGroup>();
    // Without Outer, Inner is the outermost group, and its 9 beats 2.
    outer->SetEnabled(false);
    EXPECT_EQ(Seen({0, 0}), kRedTexel);
    outer->SetEnabled(true);
    EXPECT_EQ(Seen({0, 0}), kWhiteTexel);
    const Ref<Object> limb = root->FindDescendant("Limb");
    // Directly under the root the limb belongs to no group, and its own 99 counts.
    limb->SetParent(root);
    EXPECT_EQ(Seen({0, 0}), kRedTexel);

    // The limb changes parent while inactive, so it must look for its group anew when it is
    // switched on. Under Outer it is back to 1 against 2.
    limb->SetActive(false);
    limb->SetParent(outer->Owner());
    limb->SetActive(true);
    EXPECT_EQ(Seen({0, 0}), kWhiteTexel) << "a move counts also while it lies in a pool";
}

TEST_F(Drawing, SpritesOfOneSheetShareACallUnlessAnotherLiesBetweenThem) {
    // The same shapes under another name give a second texture, which cannot share a draw call
    // with the first.
    BakeSheet("others", kShapes, "");
    const Ref<Object> row = Spawn(R"(children: {
        A: {SpriteRenderer: {sprite: shapes#red, order: 0}, position: [-5, 0]},
        B: {SpriteRenderer: {sprite: others#white, order: 1}},
        C: {SpriteRenderer: {sprite: shapes#red, order: 2}, position: [5, 0]}})");
    EXPECT_EQ(Seen({0, 0}), kWhiteTexel);
    // C has a higher order than B but does not touch it, so it can be drawn together with A before
    // B.
    EXPECT_EQ(Screen::Stats().drawCalls, 2);

    // Now C covers B and must be drawn after it, which splits it from A.
    row->Child(2)->SetPosition(Vec2());
    EXPECT_EQ(Seen({0, 0}), kRedTexel);
    EXPECT_EQ(Screen::Stats().drawCalls, 3);
}

TEST_F(Drawing, StacksSideBySideTakeOneCallForEachOfTheirLayers) {
    BakeSheet("others", kShapes, "");
    Spawn(R"(children: {
        Back A: {SpriteRenderer: {sprite: shapes#red, order: 0}, position: [-5, 0], scale: 2},
        Icon A: {SpriteRenderer: {sprite: others#white, order: 1}, position: [-5, 0]},
        Top A: {SpriteRenderer: {sprite: shapes#red, order: 2}, position: [-5, 0], scale: 0.5},
        Back B: {SpriteRenderer: {sprite: shapes#red, order: 3}, position: [5, 0], scale: 2},
        Icon B: {SpriteRenderer: {sprite: others#white, order: 4}, position: [5, 0]},
        Top B: {SpriteRenderer: {sprite: shapes#red, order: 5}, position: [5, 0], scale: 0.5}})");
    const Pixels picture = Screen::Capture();
    // Drawn strictly by order, the sheets would alternate and take five calls, with only Top A and
    // Back B joined. As the stacks do not touch, both backs, both icons and both tops can go
    // together.
    EXPECT_EQ(Screen::Stats().drawCalls, 3);
    // From the middle of a stack the top reaches 0.5, the icon 1 and the back 2 units, so the
    // three samples hit one layer each.
    for (const float x : {-5.0f, 5.0f}) {
        EXPECT_THAT(Seen(picture, {x, 0}), LooksLike(kRedTexel)) << x;
        EXPECT_THAT(Seen(picture, {x + 0.75f, 0}), LooksLike(kWhiteTexel)) << x;
        EXPECT_THAT(Seen(picture, {x + 1.5f, 0}), LooksLike(kRedTexel)) << x;
    }
}

TEST_F(Drawing, ASizeOfPageAlreadyDrawnIsKeptWhenNearlyAsGood) {
    BakeSheet("others", kShapes, "");
    Spawn(R"(children: {
        A: {SpriteRenderer: {sprite: shapes#red, order: 0}, position: [-5, 0]},
        B: {SpriteRenderer: {sprite: others#white, order: 1}},
        C: {SpriteRenderer: {sprite: shapes#red, order: 2}, position: [5, 0], scale: 0.45}})");
    EXPECT_THAT(Seen({5, 0}), LooksLike(kRedTexel));
    // At a scale of 0.45 a smaller size of the page would do for C, but that would be another
    // texture and a third call. Staying with the size that A uses keeps the two together.
    EXPECT_EQ(Screen::Stats().drawCalls, 2);
}

TEST_F(Drawing, ColoursBlendAddAndFlash) {
    camera->background = {0, 0, 1, 1};
    // The first case mixes red at 128 / 255 with the blue behind: 128 red and 127 blue remain. In
    // the third, cyan times yellow leaves green. In the last, a flash of 0.5 takes black halfway
    // to white.
    const std::pair<const char*, Texel> cases[] = {
        {"SpriteRenderer: {sprite: shapes#white, color: FF000080}", {128, 0, 127, 255}},
        {"SpriteRenderer: {sprite: shapes#red, additive: true}", {255, 0, 255, 255}},
        {"{SortingGroup: {tint: 00FFFF}, SpriteRenderer: {sprite: shapes#white, color: FFFF00}}", kGreenTexel},
        {"{SortingGroup: {flash: 0.5}, SpriteRenderer: {sprite: shapes#ink}}", {128, 128, 128, 255}},
    };
    for (const auto& [yaml, wanted] : cases) {
        const Ref<Object> object = Spawn(yaml);
        const Pixels picture = Screen::Capture();
        EXPECT_THAT(Seen(picture, {0, 0}), LooksLike(wanted)) << yaml;
        // This point is past the squares, which end at 1, and in the clear corner of the ink's
        // box, outside its circle of radius 2. Neither flash nor addition may show there.
        EXPECT_EQ(Seen(picture, {1.9f, 1.9f}), kBlueTexel) << yaml;
        EXPECT_EQ(Screen::Stats().drawCalls, 1) << yaml;
        DestroyNow(object);
    }
}

TEST_F(Drawing, ASpriteHangsFromItsPivotAndMirrorsAboutIt) {
    // The red quarter's centre is 0.5 right of and 1.5 above the pivot. In the last case, doubling
    // gives (1, 3) and a quarter turn anticlockwise gives (-3, 1).
    const std::pair<const char*, Vec2> redCorner[] = {
        {"SpriteRenderer: {sprite: shapes#flag}", {0.5f, 1.5f}},
        {"SpriteRenderer: {sprite: shapes#flag, flipX: true}", {-0.5f, 1.5f}},
        {"SpriteRenderer: {sprite: shapes#flag, flipY: true}", {0.5f, -1.5f}},
        {"{angles: [0, 180, 0], SpriteRenderer: {sprite: shapes#flag}}", {-0.5f, 1.5f}},
        {"{angle: 90, scale: 2, SpriteRenderer: {sprite: shapes#flag}}", {-3, 1}},
    };
    for (const auto& [yaml, corner] : redCorner) {
        const Ref<SpriteRenderer> flag = Spawn<SpriteRenderer>(yaml);
        EXPECT_EQ(Seen(corner), kRedTexel) << yaml;
        EXPECT_TRUE(flag->WorldBounds().Contains(corner)) << yaml;
        DestroyNow(flag->Owner());
    }
}

TEST_F(Drawing, SlicingKeepsTheBorderAndTilingRepeatsFromTheBottomLeft) {
    const Ref<Object> panel = Spawn("SpriteRenderer: {sprite: shapes#panel, mode: Sliced, size: [16, 8]}");
    Pixels picture = Screen::Capture();
    EXPECT_EQ(Seen(picture, {-7.5f, 0}), kRedTexel);
    // The border stays 1 unit wide, so the green starts at x = -7. Were the panel merely
    // stretched, the border would be a third of 16 wide and this point red.
    EXPECT_EQ(Seen(picture, {-6, 2.5f}), kGreenTexel);
    EXPECT_EQ(Seen(picture, {0, 3.5f}), kRedTexel);
    DestroyNow(panel);

    // Tiles are 2 wide and start at -1000, so one begins at x = 2 and the last at 4, where only
    // 0.5 of it fits before the end at 4.5.
    Spawn("{position: [-1000, 0], SpriteRenderer: {sprite: shapes#flag, mode: Tiled, size: [1004.5, 0]}}");
    picture = Screen::Capture();
    EXPECT_EQ(Seen(picture, {2.5f, 1.5f}), kRedTexel);
    EXPECT_EQ(Seen(picture, {3.5f, 1.5f}), kBlueTexel);
    // A tile squeezed into 0.5 would turn blue at 4.25, while a cut one is still in its red half
    // here.
    EXPECT_EQ(Seen(picture, {4.35f, 1.5f}), kRedTexel) << "the last tile is cut, not squeezed";
    EXPECT_EQ(Seen(picture, {4.65f, 1.5f}), kBlackTexel);
    // The whole row has over 500 tiles, but only about eight reach into the picture.
    EXPECT_LT(Screen::Stats().triangles, 30) << "tiles out of view are skipped";
}

TEST_F(Drawing, TilesLeaveNoSeamsAndOutlinesNoDarkFringeAtAnySize) {
    Spawn("SpriteRenderer: {sprite: shapes#white, mode: Tiled, size: [400, 400]}");
    Spawn("{angle: 20, SpriteRenderer: {sprite: shapes#disc}}");
    // An uneven camera position keeps the tile edges off the pixel edges, where a seam would be
    // hidden.
    camera->Owner()->SetPosition(Vec2(0.123f, 0.456f));
    for (float size : {1.3f, 5.0f, 11.7f, 37.0f}) {
        camera->size = size;
        // White lies on white, so a gap between tiles would show the background and a badly
        // blended outline a darker ring.
        EXPECT_THAT(Screen::Capture().texels, testing::Each(LooksLike(kWhiteTexel))) << "at size " << size;
    }
}

TEST_F(Drawing, ASparseSpriteLosesNothingToItsCover) {
    const Ref<Object> hill = Spawn("{scale: 0.25, SpriteRenderer: {sprite: shapes#hill}}");
    const Pixels covered = Screen::Capture();
    // A plain quad has two triangles. More of them show that the sprite was drawn by a cover
    // fitted to its filled half.
    EXPECT_GT(Screen::Stats().triangles, 2);
    hill->SetLocalAngle(0.0001f);  // A turned sprite is drawn whole.
    const Pixels whole = Screen::Capture();
    EXPECT_EQ(Screen::Stats().triangles, 2);
    // ASSERT ends the test at the first wrong texel rather than reporting thousands.
    for (std::size_t i = 0; i < whole.texels.size(); ++i) ASSERT_THAT(covered.texels[i], LooksLike(whole.texels[i]));
}

TEST_F(Drawing, ARingIsFilledAroundItsHollowMiddleBySpriteAndParticle) {
    const struct {
        const char* upright;
        const char* turned;  ///< Drawn whole.
    } cases[] = {
        {"{SpriteRenderer: {sprite: shapes#ring}}", "{angle: 0.0001, SpriteRenderer: {sprite: shapes#ring}}"},
        {"ParticleEmitter: {sprites: shapes#ring, burst: 1, rate: 0, speed: 0, lifetime: 100, size: 8}",
         "ParticleEmitter: {sprites: shapes#ring, burst: 1, rate: 0, speed: 0, lifetime: 100, size: 8, "
         "angle: [0.0001, 0.0001]}"},
    };
    for (const auto& [upright, turned] : cases) {
        Ref<Object> ring = Spawn(upright);
        Frame();
        const Pixels cut = Screen::Capture();
        const double cutFill = Screen::Stats().pixelsFilled;
        DestroyNow(ring);
        ring = Spawn(turned);
        Frame();
        const Pixels whole = Screen::Capture();
        // The stats now describe the turned ring, drawn as a whole quad. The figure for the
        // upright one was saved before that capture.
        EXPECT_LT(cutFill, 0.75 * Screen::Stats().pixelsFilled) << upright;
        for (std::size_t i = 0; i < whole.texels.size(); ++i) {
            ASSERT_THAT(cut.texels[i], LooksLike(whole.texels[i])) << upright;
        }
        DestroyNow(ring);
    }
}

TEST_F(Drawing, WhatAnOpaqueSpriteHidesIsNotFilledAndTheLookStaysAtEverySize) {
    Screen::Resize(800, 400);
    const Ref<Object> back = Spawn("{scale: 5, SpriteRenderer: {sprite: shapes#red}}");
    const Ref<Object> slab = Spawn("{scale: 0.25, SpriteRenderer: {sprite: shapes#slab, order: 1}}");
    // Captures first, because the stats would otherwise still be those of the scene before the
    // last change.
    const auto fill = [] {
        Screen::Capture();
        return Screen::Stats().pixelsFilled;
    };
    // Blending in pieces may round differently, so up to 3 steps in a channel pass as equal.
    const auto differ = [](Texel a, Texel b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 3;
    };
    for (const float size : {2.0f, 5.0f, 12.0f, 18.0f}) {
        camera->size = size;
        slab->SetLocalAngle(0.0001f);  // A turned sprite hides nothing.
        const Pixels whole = Screen::Capture();
        slab->SetLocalAngle(0);
        const Pixels cut = Screen::Capture();
        const double filled = Screen::Stats().pixelsFilled;
        // Hiding each sprite in turn gives the cost of the other alone. Both are switched back on
        // before the next size, which needs them together.
        back->SetActive(false);
        const double slabAlone = fill();
        back->SetActive(true);
        slab->SetActive(false);
        const double backAlone = fill();
        slab->SetActive(true);

        // Both sprites are 10 units high here, and the slab is opaque over 248 of its 400 rows.
        // That can hide 62 percent of the back and leave 38, so the limit of 60 allows for a
        // smaller cut.
        EXPECT_LT(filled, backAlone * 0.6 + slabAlone) << "at size " << size;
        int different = 0;
        for (std::size_t i = 0; i < whole.texels.size(); ++i) different += differ(cut.texels[i], whole.texels[i]);
        EXPECT_EQ(different, 0) << "at size " << size;
    }
}

TEST_F(Drawing, ShiftedViewportsSplitTheScreenAndLayersChooseWhatEachSees) {
    // Each viewport is as large as the screen but shifted by half of it, so the camera shows in
    // one half of 100 by 100 pixels.
    const Ref<Camera> left =
        Spawn<Camera>("Camera: {size: 5, depth: 1, viewport: [-0.5, 0, 1, 1], background: 0000FF}");
    Spawn("Camera: {size: 5, depth: 1, viewport: [0.5, 0, 1, 1], background: 00FF00, layers: [Enemy]}");
    Spawn("SpriteRenderer: {sprite: shapes#red, mode: Tiled, size: [100, 2]}");
    EXPECT_FLOAT_EQ(left->Aspect(), 1);
    // The camera's centre goes to the middle of the part that is on screen, not of the whole
    // viewport.
    EXPECT_EQ(left->WorldToScreen({0, 0}), Vec2(50, 50));
    // The point is 150 pixels right of and 50 above that centre, which makes 15 and 5 units at 10
    // pixels each.
    EXPECT_EQ(left->ScreenToWorld({200, 100}), Vec2(15, 5));

    const Pixels picture = Screen::Capture();
    EXPECT_EQ(picture.At(99, 50), kRedTexel);
    EXPECT_EQ(picture.At(99, 5), kBlueTexel);
    // The right camera sees only the Enemy layer, so the red strip breaks off exactly at pixel 100
    // and leaves its green background.
    EXPECT_EQ(picture.At(100, 50), kGreenTexel);
    EXPECT_EQ(Screen::Stats().drawCalls, 3) << "the hidden main camera draws nothing";
}

/// Shows a texture over the whole screen.
class TextureOverlay final : public Renderer {
public:
    Texture* texture = nullptr;

    Bounds WorldBounds() const override { return {}; }
    bool IsOverlay() const override { return true; }
    void Draw(DrawList& list) override {
        // The v coordinate runs from 1 to 0 because y points up in the list. This way a texel
        // keeps its row in the capture.
        list.AddRectangle(texture, {}, list.Visible(), {{0, 1}, {1, 0}}, kWhiteTexel);
    }

    TT_DESCRIBE(TextureOverlay, Renderer)
};
TT_REGISTER(TextureOverlay)

TEST_F(Drawing, ARenderTextureIsUprightAndClearOutsideItsViewport) {
    // Without layers the main camera does not show the flag itself, so any red in the picture has
    // come through the texture.
    camera->layers = {};
    camera->background = {0, 1, 0, 1};
    const Ref<RenderTexture> texture = Content::Make<RenderTexture>();
    texture->Resize(200, 100);
    Spawn<Camera>("Camera: {size: 5, viewport: [-0.5, 0, 1, 1]}")->target = texture;
    Spawn("SpriteRenderer: {sprite: shapes#flag}");
    Spawn<TextureOverlay>("TextureOverlay: {}")->texture = texture.TryGet();

    const Pixels picture = Screen::Capture();
    // The flag's pivot is at pixel (50, 50) and its red quarter spans rows 30 to 40. Upside down,
    // it would be around row 65, which the next line expects to be black.
    EXPECT_EQ(picture.At(55, 35), kRedTexel);
    EXPECT_EQ(picture.At(55, 65), kBlackTexel);
    // The target is left transparent outside the viewport, so the main camera's green shows
    // through.
    EXPECT_EQ(picture.At(150, 50), kGreenTexel);
}

TEST_F(Drawing, ADynamicTextureShowsPatchesMadeAfterItWasDrawn) {
    DynamicTexture texture(Pixels(200, 100, kBlueTexel));
    Spawn<TextureOverlay>("TextureOverlay: {}")->texture = &texture;
    // Draws the texture once before the patches, so that they have to reach one already in use.
    Screen::Capture();
    texture.Paste(Pixels(4, 4, kRedTexel), 10, 80);
    texture.Paste(Pixels(4, 4, kGreenTexel), 50, 20);
    const Pixels picture = Screen::Capture();
    EXPECT_EQ(picture.At(11, 81), kRedTexel);
    EXPECT_EQ(picture.At(51, 21), kGreenTexel);
    EXPECT_EQ(picture.At(30, 50), kBlueTexel);
}

TEST_F(Drawing, ACameraCapturedAloneLeavesTheBackgroundClear) {
    Spawn("SpriteRenderer: {sprite: shapes#red}");
    const Pixels picture = camera->Capture(40, 40);
    EXPECT_EQ(picture.At(20, 20), kRedTexel);
    // An all-zero texel has alpha 0 as well, unlike the opaque black that the screen shows where
    // nothing is drawn.
    EXPECT_EQ(picture.At(2, 2), Texel{});
}

TEST_F(Drawing, TexturesLoadAtTheSizeDrawnAndGoWithTheLastSceneThatDrewThem) {
    Spawn("SpriteRenderer: {sprite: shapes#red}");
    Frame();
    // A frame alone loads no page. That happens when a picture is drawn.
    EXPECT_EQ(Screen::Stats().atlasBytes, 0U);
    camera->size = 20;
    Screen::Capture();
    const std::size_t quarterSize = Screen::Stats().atlasBytes;
    camera->size = 5;
    Screen::Capture();
    EXPECT_GT(quarterSize, 0U);
    const DrawStats both = Screen::Stats();
    // At size 20 the sprite is a quarter as wide as at size 5, so its page has a quarter of the
    // side and a sixteenth of the bytes. Both together make 16 + 1 = 17 of the smaller.
    EXPECT_EQ(both.atlasBytes, quarterSize * 17);

    // The next scene draws the sprite at full size only: that size stays as it is, and the smaller one goes.
    AddContent("scenes/elsewhere",
               "children: {Camera: {Camera: {size: 5}}, Red: {SpriteRenderer: {sprite: shapes#red}}}");
    Scenes::Load("Elsewhere");
    Frame();
    Screen::Capture();
    EXPECT_EQ(Screen::Stats().atlasBytes, quarterSize * 16);
    // An unchanged count shows that the large page was kept across the change of scene, not
    // dropped and unpacked again.
    EXPECT_EQ(Screen::Stats().atlasUnpacks, both.atlasUnpacks);

    AddContent("scenes/empty", "children: {}");
    Scenes::Load("Empty");
    Frame();
    Screen::Capture();
    EXPECT_EQ(Screen::Stats().atlasBytes, 0U);
}

TEST_F(Drawing, AskedToLetGoOfWhatItDoesNotShowThePictureKeepsWhatItDraws) {
    Spawn("SpriteRenderer: {sprite: shapes#red}");
    camera->size = 20;
    Screen::Capture();
    const std::size_t quarterSize = Screen::Stats().atlasBytes;
    camera->size = 5;
    Screen::Capture();
    const DrawStats both = Screen::Stats();
    EXPECT_EQ(both.atlasBytes, quarterSize * 17);

    // The picture shown last was at size 5, so the small page goes and the large one must stay
    // without being unpacked anew.
    Screen::LetGoOfUnshown();
    Screen::Capture();
    EXPECT_EQ(Screen::Stats().atlasBytes, quarterSize * 16);
    EXPECT_EQ(Screen::Stats().atlasUnpacks, both.atlasUnpacks);

    // What it let go of comes back when it is drawn again, and is counted and let go of as before.
    camera->size = 20;
    Screen::Capture();
    EXPECT_EQ(Screen::Stats().atlasBytes, quarterSize * 17);
    camera->size = 5;
    Screen::LetGoOfUnshown();
    Screen::Capture();
    EXPECT_EQ(Screen::Stats().atlasBytes, quarterSize * 16);
}

TEST_F(Drawing, APreloadedAtlasIsReadyAtEverySizeForNoDrawCall) {
    Spawn("AtlasPreloader: {atlases: shapes}");
    Screen::Capture();
    const DrawStats before = Screen::Stats();
    EXPECT_EQ(before.drawCalls, 0);
    Spawn("SpriteRenderer: {sprite: shapes#red}");
    Spawn("{scale: 0.2, SpriteRenderer: {sprite: shapes#red}}");
    EXPECT_EQ(Seen({0.5f, 0.5f}), kRedTexel);
    // The two sprites need different sizes of the page, and neither may add to what the preloader
    // brought in.
    EXPECT_EQ(Screen::Stats().atlasBytes, before.atlasBytes);
}

TEST_F(Drawing, APreloadedTemplateIsReadyAtTheSizeSeenAndSmallerOnes) {
    AddContent("test/flag", "children: {Cloth: {scale: 2, SpriteRenderer: {sprite: shapes#flag}}}");
    const Ref<Object> flag = Content::Load<Object>("test/flag");
    Spawn<AtlasPreloader>("AtlasPreloader: {}")->AddDrawnBy(*flag);
    camera->size = 40;
    Screen::Capture();
    const DrawStats far = Screen::Stats();
    EXPECT_EQ(far.drawCalls, 0);
    EXPECT_EQ(far.atlasUnpacks, 1);

    camera->size = 10;
    Screen::Capture();
    // From size 40 to 10 the flag grows fourfold, which takes two more page sizes of 4 and 16
    // times the bytes: 1 + 4 + 16 = 21.
    EXPECT_EQ(Screen::Stats().atlasBytes, far.atlasBytes * 21);
    Instantiate(flag);
    Instantiate(flag, Vec3(-2, 0, 0))->SetLocalScale(Vec2(0.3f));
    Screen::Capture();
    // Both flags are from one sheet, so two calls mean that they use different sizes of its page.
    // The count of three unpacks shows that both were there already.
    EXPECT_EQ(Screen::Stats().drawCalls, 2);
    EXPECT_EQ(Screen::Stats().atlasUnpacks, 3);
}

TEST_F(Drawing, APreloadedTemplateIsReadyWithTheSpritesThatItsClipsSwapIn) {
    BakeSheet("others", kShapes, "");
    AddContent("test/lamp", R"(
ClipPlayer: {play: lit, clips: {lit: {Bulb.sprite: others#red}}}
children: {Bulb: {scale: 2, SpriteRenderer: {sprite: shapes#white}}})");
    const Ref<Object> lamp = Content::Load<Object>("test/lamp");
    Spawn<AtlasPreloader>("AtlasPreloader: {}")->AddDrawnBy(*lamp);
    camera->size = 10;
    Screen::Capture();
    // Taken before the lamp exists. The clip swaps in a sprite of the second sheet, which would
    // raise the count if only the sprite named in the template had been prepared.
    const std::int64_t preloaded = Screen::Stats().atlasUnpacks;

    Instantiate(lamp);
    Frame();
    EXPECT_EQ(Seen({0, 0}), kRedTexel);
    EXPECT_EQ(Screen::Stats().atlasUnpacks, preloaded);
}

TEST_F(Drawing, APreloadedTemplateIsReadyAtTheSizesThatItsClipsSwellItTo) {
    // The scale jumps to -2.5 and holds. The preloader has to go by its magnitude, since a
    // mirrored sprite needs as large a page as an upright one.
    AddContent("test/lamp", R"(
ClipPlayer: {play: pop, clips: {pop: {Bulb.scale: {0: 1 1, .05: -2.5 2.5 hold}}}}
children: {Bulb: {SpriteRenderer: {sprite: shapes#white}}})");
    const Ref<Object> lamp = Content::Load<Object>("test/lamp");
    Spawn<AtlasPreloader>("AtlasPreloader: {}")->AddDrawnBy(*lamp);
    camera->size = 40;
    Screen::Capture();
    const std::int64_t preloaded = Screen::Stats().atlasUnpacks;

    Instantiate(lamp);
    // Ten frames of a sixtieth of a second go well past the key at 0.05. The white at x = 2 proves
    // the swelling, as the unscaled square ends at 1.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Seen({2, 0}), kWhiteTexel);
    EXPECT_EQ(Screen::Stats().atlasUnpacks, preloaded);
}

TEST_F(Drawing, AMisspeltNameGetsTheNearestValidOne) {
    Spawn("SpriteRenderer: {sprite: shapes#panle, sortingLayer: Efects}");
    EXPECT_FALSE(Sprite::Named("shaeps#red"));
    // One error for each wrong name, in the order in which they were met, with the valid name as
    // the hint.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("panel"), HasSubstr("Effects"), HasSubstr("shapes")));
    EXPECT_FALSE(Atlas::Named("shapes").Find("panle"));
}

TEST_F(Drawing, ADamagedPageIsReportedOnceAndTheRestIsDrawn) {
    // Has to come before the first capture, since pages are read from the file only when they are
    // drawn.
    std::filesystem::resize_file(baked / "shapes.atlas", std::filesystem::file_size(baked / "shapes.atlas") - 10);
    camera->size = 20;
    Spawn("SpriteRenderer: {sprite: shapes#red}");
    Screen::Capture();
    EXPECT_EQ(Seen({0, 0}), kBlackTexel);
    // Two pictures were drawn by now, yet there is a single error, so the failed page is not
    // reported again with every frame.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("shapes.atlas")));
}

TEST_F(Drawing, AlphaIsKnownWithoutADevice) {
    const Sprite hill = Sprite::Named("shapes#hill");
    // Coordinates run from 0 to 1 with y pointing up. The hill fills the lower right half, and a
    // point beyond the edge counts as clear instead of being clamped to it.
    EXPECT_EQ(hill.AlphaAt({0.9f, 0.1f}), 1);
    EXPECT_EQ(hill.AlphaAt({0.1f, 0.9f}), 0);
    EXPECT_EQ(hill.AlphaAt({1.1f, 0.1f}), 0);
}

class SightLog final : public Component {
public:
    // One entry for each notice, true for coming into view and false for leaving it, so repeated
    // notices would show up too.
    std::vector<bool> notices;

protected:
    void OnBecameVisible() override { notices.push_back(true); }
    void OnBecameInvisible() override { notices.push_back(false); }

    TT_DESCRIBE(SightLog, Component)
};
TT_REGISTER(SightLog)

TEST_F(Drawing, ObjectsHearOfComingIntoViewWithoutBeingDrawn) {
    const Ref<SightLog> log = Spawn<SightLog>("{VisibleArea: {size: 2}, SightLog: {}}");
    // The area reaches 1 unit from its centre and the view ends at 10, so 11.1 is just outside and
    // 10.9 just inside. Moving on from 10.9 to 0 stays in view and must bring no second notice.
    for (float x : {11.1f, 10.9f, 0.0f, -11.1f, 0.0f}) {
        log->Owner()->SetPosition(Vec2(x, 0));
        Frame();
    }
    // Switching the object off while it is in view counts as leaving, which gives the last false.
    log->Owner()->SetActive(false);
    EXPECT_THAT(log->notices, ElementsAre(true, false, true, false));
}

TEST_F(Drawing, ObjectsHearOfTheirViewFromWhenTheyGainAHookUntilTheyAreSwitchedOff) {
    std::vector<Ref<SightLog>> logs;
    logs.reserve(3);
    for (int i = 0; i < 3; ++i) logs.push_back(Spawn<SightLog>("{VisibleArea: {size: 2}, SightLog: {}}"));
    const Ref<Object> late = Spawn("VisibleArea: {size: 2}");
    Frame();
    logs[0]->Owner()->SetActive(false);
    // The object has been in view for a frame before it gains the hook, and must still be told so
    // on the next one.
    logs.push_back(late->Add<SightLog>());
    Frame();
    for (const Ref<SightLog>& log : logs) log->Owner()->SetPosition(Vec2(20, 0));
    Frame();
    // Skips the first, which was off when the others moved away. Its removal must not cost the
    // rest their notices.
    for (std::size_t i = 1; i < logs.size(); ++i) EXPECT_THAT(logs[i]->notices, ElementsAre(true, false)) << i;
}

TEST_F(Drawing, AnEmitterKeepsItsRateAndLetsParticlesLiveOnAfterStop) {
    const Ref<ParticleEmitter> emitter =
        Spawn<ParticleEmitter>("ParticleEmitter: {sprites: shapes#red, rate: 20, lifetime: 2, prewarm: true}");
    Frame();
    // At 20 a second and 2 seconds of life, 40 particles are alive at a time. Prewarming makes
    // that hold after the first frame.
    EXPECT_NEAR(emitter->ParticleCount(), 40, 2);
    emitter->Stop();
    Run(1);
    // Half of the lifetime has passed without new particles, so the older half has died.
    EXPECT_NEAR(emitter->ParticleCount(), 20, 2);
    Time::SetScale(0);
    // With the time scale at 0 nothing ages, however long the run.
    Run(2);
    EXPECT_NEAR(emitter->ParticleCount(), 20, 2);
    // The first number drawn equals that of a fresh generator with the same seed, so the emitter
    // took none from the game's sequence.
    EXPECT_EQ(Random::Value(), Rng(World::Settings().seed).Value()) << "the game's random numbers are untouched";
}

TEST_F(Drawing, APooledBurstStartsWhereItWasMovedToAndFliesTheWayItFaces) {
    const Ref<ParticleEmitter> emitter = Spawn<ParticleEmitter>(
        "ParticleEmitter: {sprites: shapes#red, burst: 3, loop: false, duration: 0.1, direction: 0, spread: 0, speed: "
        "8}");
    const Ref<Object> object = emitter->Owner();
    Run(0.2f);
    EXPECT_FALSE(emitter->IsPlaying());
    // Off and on again is what a pool does, and it restarts the burst. The object is moved and
    // mirrored only afterwards, so the particles must not start before the next frame.
    object->SetActive(false);
    object->SetActive(true);
    object->SetPosition(Vec2(0, 3));
    object->SetLocalScale(Vec2(-1, 1));
    Run(0.5f);
    // Particles in flight stay in the world and do not follow their emitter.
    object->SetPosition(Vec2(50, 50));
    EXPECT_EQ(emitter->ParticleCount(), 3);
    // Half a second at speed 8 makes 4 units, to the left because of the mirrored scale, from the
    // new place at (0, 3).
    EXPECT_EQ(Seen({-4, 3}), kRedTexel);
}

TEST_F(Drawing, ATrailFollowsItsObjectForItsTimeAndCanBeCleared) {
    const Ref<TrailRenderer> trail = Spawn<TrailRenderer>("TrailRenderer: {time: 0.5, width: 2, minDistance: 2}");
    // Covers 16 units in a second of 60 steps, so half a second of trail reaches from 8 back to
    // about 0.
    for (int frame = 0; frame <= 60; ++frame) {
        trail->Owner()->SetPosition(Vec2(Lerp(-8.0f, 8.0f, static_cast<float>(frame) / 60), 0));
        Frame();
    }
    const Pixels picture = Screen::Capture();
    EXPECT_EQ(Seen(picture, {7.8f, 0}), kWhiteTexel);
    // Just 0.6 units separate this sample from the next, less than the minDistance of 2, so the
    // tail has to end between points rather than at one of them.
    EXPECT_EQ(Seen(picture, {0.3f, 0}), kWhiteTexel);
    EXPECT_EQ(Seen(picture, {-0.3f, 0}), kBlackTexel);
    trail->Clear();
    EXPECT_EQ(Seen({4, 0}), kBlackTexel);
}

TEST_F(Drawing, ALineRunsFromItsStartColourToItsEndColour) {
    const Ref<LineRenderer> line =
        Spawn<LineRenderer>("{position: [0, 2], LineRenderer: {points: [[-10, 0], [-5, 0], [10, 0]], width: 2}}");
    line->SetColors({1, 0, 0, 1}, {0, 0, 1, 1});
    const Pixels picture = Screen::Capture();
    EXPECT_THAT(Seen(picture, {-9.95f, 2}), LooksLike(kRedTexel));
    // Colour goes by length: x = 0 is 10 of 20 units along, hence an even mix. Counted by points,
    // it would be two thirds of the way to blue.
    EXPECT_THAT(Seen(picture, {0, 2}), LooksLike(Texel{127, 0, 128, 255}));
    EXPECT_EQ(Seen(picture, {0, 0}), kBlackTexel);
}

}  // namespace
}  // namespace tt
