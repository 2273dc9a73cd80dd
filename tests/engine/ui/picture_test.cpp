#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace tt {
namespace {

class PictureTest : public UiTest {
protected:
    /// A tenth of the design size keeps the drawing quick.
    PictureTest() { Screen::Resize(192, 108); }

    /// How bright the picture is at a point in canvas units from its centre.
    static int RedAt(const Pixels& picture, Vec2 point) {
        return picture.At(RoundToInt(96 + point.x / 10), RoundToInt(54 - point.y / 10)).r;
    }

    /// How many pixels of the picture are bright red.
    static int LitPixels(const Pixels& picture) {
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) count += picture.At(x, y).r > 128 ? 1 : 0;
        }
        return count;
    }

    /// Which eighths of a dial are lit, clockwise from the top.
    static std::string LitEighths() {
        const Pixels picture = Screen::Capture();
        std::string lit;
        for (float angle = 67.5f; lit.size() < 8; angle -= 45) {
            lit += RedAt(picture, DirectionOf(angle) * 300.0f) > 128 ? '#' : '.';
        }
        return lit;
    }
};

TEST_F(PictureTest, AFillUncoversItsShareOfAnImageAndOfWhatTheImageMasks) {
    const std::pair<std::string, std::string> cases[] = {
        {"fill: Clockwise, fillAmount: 0", "........"},
        {"fill: Clockwise, fillAmount: 0.125", "#......."},
        {"fill: Clockwise, fillAmount: 0.875", "#######."},
        {"fill: Clockwise, fillAmount: 0.25, fillStart: 180", "....##.."},
        {"fill: CounterClockwise, fillAmount: 0.625", "...#####"},
        {"fill: FromLeft, fillAmount: 0.5", "....####"},
        {"fill: FromTop, fillAmount: 0.5", "##....##"},
        {"fill: FromBottom, fillAmount: 0", "........"},
        {"fill: FromRight, fillAmount: 3", "########"},
    };
    // The same dial, also with its pivot at a corner: the fill turns about the image's centre.
    for (const auto& [fill, lit] : cases) {
        for (const char* rest :
             {"sprite: art/ui/kit#disc}", "color: '00000000'}, Mask: {}, children: {A: {Image: {}}}"}) {
            for (const char* rect : {"{size: 800}", "{size: 800, pivot: [0, 0], at: [-400, -400]}"}) {
                Show(fmt::format("Dial: {{Rect: {}, Image: {{{}, {}}}", rect, fill, rest));
                EXPECT_EQ(LitEighths(), lit) << fill << ", " << rest << ", " << rect;
                DestroyNow(Scenes::Find("Dial")->Root());
            }
        }
    }
}

TEST_F(PictureTest, AShownTextIsDrawnAnewWhenItsWordsOrSizeChange) {
    Show("Label: {Rect: {size: [1800, 600]}, Text: {text: '8', font: Figures, size: 300, color: FF0000}}");
    const Ref<Text> text = Scenes::Find("Label")->Get<Text>();
    const auto lit = [this] {
        Frame();
        return LitPixels(Screen::Capture());
    };
    const int one = lit();
    ASSERT_GT(one, 0);
    text->text = "8888";
    EXPECT_NEAR(lit(), 4 * one, one);
    text->size = 150;
    EXPECT_NEAR(lit(), one, one / 2);
}

// Up to 96 pixels a glyph is made at its exact size; a larger one, or one that is being scaled, is drawn from one of a
// few shared sizes, and still covers what a glyph of its own size would.
TEST_F(PictureTest, AGlyphFromASharedSizeCoversWhatOneOfItsExactSizeWould) {
    const auto lit = [this](float size, float scale) {
        Show(
            fmt::format("Label: {{Rect: {{size: [1800, 1000]}}, scale: {}, Text: {{text: '8', font: Figures, "
                        "size: {}, color: FF0000}}}}",
                        scale, size));
        Frame();
        const int count = LitPixels(Screen::Capture());
        DestroyNow(Scenes::Find("Label")->Root());
        return count;
    };
    const int exact = lit(450, 1);  // 45 pixels
    ASSERT_GT(exact, 0);
    for (const auto& [size, scale] : {std::pair(1800.f, 0.25f), {900.f, 0.5f}, {1200.f, 1.f}}) {
        EXPECT_NEAR(lit(size, scale), exact * size * size * scale * scale / (450 * 450), exact * 0.2f)
            << size << " at " << scale;
    }
}

// A slab whose ends are its only border keeps its shape at any height: its ends grow with it.
TEST_F(PictureTest, ASlicedSlabWithEndsOnlyScalesThemWithItsHeight) {
    const auto picture = [this](const char* mode) {
        Show(fmt::format("Slab: {{Rect: {{size: [1200, 440]}}, Image: {{sprite: art/ui/kit#button-gold, mode: {}}}}}",
                         mode));
        Frame();
        const Pixels shown = Screen::Capture();
        DestroyNow(Scenes::Find("Slab")->Root());
        return shown;
    };
    const Pixels sliced = picture("Sliced"), whole = picture("Simple");
    int differing = 0;
    for (int y = 0; y < sliced.height; ++y) {
        for (int x = 0; x < sliced.width; ++x) {
            const auto a = sliced.At(x, y), b = whole.At(x, y);
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24 ? 1 : 0;
        }
    }
    EXPECT_LT(differing, sliced.width * sliced.height / 100);
    // Both cover the slab's own rectangle, end to end, and nothing beside it.
    for (const Pixels* shown : {&sliced, &whole}) {
        EXPECT_TRUE(RedAt(*shown, {-500, 0}) > 0 && RedAt(*shown, {500, 0}) > 0);
        EXPECT_EQ(RedAt(*shown, {-660, 0}) + RedAt(*shown, {660, 0}) + RedAt(*shown, {0, 260}), 0);
    }
}

TEST_F(PictureTest, NestedMasksAndGroupsCombine) {
    Show(R"(
Round:
  Rect: {size: 800}
  Mask: {shape: Ellipse}
  CanvasGroup: {alpha: 0.5}
  children:
    Right half:
      Rect: {anchor: [0.5, -1, 2, 2]}
      Mask: {}
      CanvasGroup: {alpha: 0.5}
      children: {Sheet: {Rect: {size: 3000}, Image: {}, Canvas: {overrideSorting: true}}})");
    const Pixels picture = Screen::Capture();
    EXPECT_NEAR(RedAt(picture, {200, 0}), 64, 2);
    EXPECT_EQ(RedAt(picture, {-200, 0}), 0);
    EXPECT_EQ(RedAt(picture, {350, 350}), 0);
}

TEST_F(PictureTest, ACanvasTintCountsOnce) {
    Show("Sheet: {Image: {}}", "{tint: 808080}");
    EXPECT_NEAR(RedAt(Screen::Capture(), {0, 0}), 128, 2);
}

TEST_F(PictureTest, ARawImageShowsAWorldCanvasUprightThroughARenderTexture) {
    AddContent("test/view", "{type: RenderTexture, width: 64, height: 64}");
    Spawn("{position: [100, 0], Camera: {size: 5, target: test/view}}");
    Spawn(R"(
position: [100, 0]
scale: 0.01
Canvas: {mode: World}
Rect: {size: 1000}
children: {Quarter: {Rect: {anchor: [0.5, 0.5, 1, 1]}, Image: {}}})");
    Show("View: {Rect: {size: 800}, RawImage: {texture: test/view}}");
    EXPECT_EQ(LitEighths(), "##......");
}

TEST_F(PictureTest, TextsOfAllFacesAndSizesShareOneDrawCall) {
    Show(R"(
A: {Text: {text: 'I', size: 900, outline: 20, shadow: 20}}
B: {Text: {text: '<color=red>12</color> <size=200>34</size>', font: Figures, size: 100, align: TopLeft}})");
    EXPECT_EQ(RedAt(Screen::Capture(), {0, 0}), 255);
    EXPECT_EQ(Screen::Stats().drawCalls, 1);
}

TEST_F(PictureTest, AnEdgeOfTextIsOnePixelWideAtAnyResolution) {
    Show("A: {Text: {text: 'I', size: 60}}");
    for (const int height : {720, 1440}) {
        Screen::Resize(height * 16 / 9, height);
        Frame();
        const Pixels picture = Screen::Capture();
        int solid = 0, blurred = 0;
        for (int x = 0; x < picture.width; ++x) {
            const int red = picture.At(x, height / 2).r;
            solid += red == 255;
            blurred += red > 0 && red < 255;
        }
        EXPECT_GE(solid, height / 180);
        EXPECT_LE(blurred, 2) << height;
    }
}

}  // namespace
}  // namespace tt
