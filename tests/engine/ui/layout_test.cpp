/*
 * Lays out small interfaces described in text and compares their edges in screen pixels, given as
 * left, bottom, right, top from the lower left corner. Most expectations assume a screen of 1920
 * by 1080, where one canvas unit is one pixel. Changes to the tree or the screen are followed by a
 * frame, which is when the layout catches up.
 */
#include "engine/ui/layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace tt {
namespace {

using testing::ElementsAre;
using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsHoldOnScreensOfEveryShape) {
    // The corner's right edge is 1920 - 40 = 1880 and its left 1880 - 300 = 1580. The strip is 120
    // narrower than the screen, from 60 to 1860, so its right half begins at 960.
    Show(R"(
Corner: {Rect: {anchor: TopRight, at: [-40, -40], size: [300, 90]}}
Strip: {Rect: {anchor: FillBottom, size: [-120, 60]}, children: {Half: {Rect: {anchor: [0.5, 0, 1, 1]}}}}
Raised: {Canvas: {overrideSorting: true}, children: {Grouped: {Rect: {anchor: TopRight, at: [-40, -40], size: [300, 90]}}}})");
    // A canvas within a canvas, without a rectangle of its own, passes the outer one's on to its children.
    EXPECT_THAT(Edges("Corner"), ElementsAre(1580, 950, 1880, 1040));
    EXPECT_THAT(Edges("Grouped"), ElementsAre(1580, 950, 1880, 1040));
    EXPECT_THAT(Edges("Half"), ElementsAre(960, 0, 1860, 60));

    // The smaller ratio sets the scale: 960 / 1920 = 0.5 beats 720 / 1080, so the corner is 150
    // wide and 20 from the edges.
    Screen::Resize(960, 720);
    Frame();
    EXPECT_THAT(Edges("Corner"), ElementsAre(790, 655, 940, 700));
    EXPECT_THAT(Edges("Grouped"), ElementsAre(790, 655, 940, 700));

    Screen::Resize(2520, 1080);
    Frame();
    EXPECT_THAT(Edges("Corner"), ElementsAre(2180, 950, 2480, 1040));
    EXPECT_THAT(Edges("Half"), ElementsAre(1260, 0, 2460, 60));
}

TEST_F(LayoutTest, AnObjectMovedInScreenPixelsStaysThereAndKeepsToItsAnchor) {
    Show("Arrow: {Rect: {anchor: Right, size: 100, pivot: 0.5}}");
    // The anchor is the middle of the right edge, (1920, 540), so this position is stored as
    // (-220, 60). On a screen 100 wider the arrow's centre moves to 1800.
    Scenes::Find("Arrow")->SetPosition(Vec2(1700, 600));
    Frame();
    EXPECT_EQ(Find<Rect>("Arrow")->AnchoredPosition(), Vec2(-220, 60));

    Screen::Resize(2020, 1080);
    Frame();
    EXPECT_THAT(Edges("Arrow"), ElementsAre(1750, 550, 1850, 650));
}

TEST_F(LayoutTest, ACameraCanvasFillsItsCamerasViewport) {
    Spawn("{tag: MainCamera, position: [50, 7], Camera: {size: 5, viewport: [0.5, 0, 1, 1]}}");
    Show("Sheet: {Rect: {anchor: Fill}, Image: {}}", "{mode: Camera}");
    EXPECT_THAT(Edges("Sheet"), ElementsAre(960, 0, 1920, 1080));
    EXPECT_EQ(Vec2(Scenes::Find("Sheet")->Position()), Vec2(50, 7));
    EXPECT_EQ(Ui::Raycast({1000, 500}).size(), 1u);
    EXPECT_TRUE(Ui::Raycast({900, 500}).empty());
}

TEST_F(LayoutTest, NestedLinesSkipHiddenChildrenAndHugTheRestInOneFrame) {
    Show(R"(
Row:
  Rect: {anchor: BottomLeft, size: [0, 200]}
  RowLayout: {spacing: 10, padding: 5, hug: true, align: Top}
  children:
    A: {Rect: {size: [100, 50]}}
    B: {Rect: {size: [100, 50]}}
    Column:
      Rect: {size: [40, 0]}
      ColumnLayout: {hug: true, stretch: true}
      children: {Upper: {Rect: {size: 30}}, Lower: {Rect: {size: 20}}})");
    // The width is 5 + 100 + 10 + 100 + 10 + 40 + 5 = 270. The column hugs 30 + 20 = 50 below the
    // top padding, from 195 down to 145, with Lower in its last 20. Hiding A also takes away its
    // gap: 270 - 110 = 160.
    EXPECT_THAT(Edges("Row"), ElementsAre(0, 0, 270, 200));
    EXPECT_THAT(Edges("Lower"), ElementsAre(225, 145, 265, 165));

    Scenes::Find("A")->SetActive(false);
    Frame();
    EXPECT_THAT(Edges("Row"), ElementsAre(0, 0, 160, 200));
    EXPECT_THAT(Edges("B"), ElementsAre(5, 145, 105, 195));
}

TEST_F(LayoutTest, WhatIsMovedAddedOrSwitchedOffBelowACanvasIsLaidOutAsItNowStands) {
    Show(R"(
Panel: {Rect: {anchor: BottomLeft, size: [400, 200]}}
Cover: {Rect: {anchor: Fill}}
Row: {Rect: {anchor: BottomLeft, at: [0, 500], size: [300, 100]}, children: {A: {Rect: {size: [100, 50]}}, B: {Rect: {size: [100, 50]}}}})");
    EXPECT_THAT(Edges("Cover"), ElementsAre(0, 0, 1920, 1080));
    EXPECT_THAT(Edges("B"), ElementsAre(100, 525, 200, 575));

    Scenes::Find("Cover")->SetParent(Scenes::Find("Panel"), Keep::LocalPose);
    const Ref<RowLayout> row = Scenes::Find("Row")->Add<RowLayout>();
    Frame();
    EXPECT_THAT(Edges("Cover"), ElementsAre(0, 0, 400, 200));
    EXPECT_THAT(Edges("B"), ElementsAre(150, 525, 250, 575));

    row->SetEnabled(false);
    // Switching the layout off does not undo its placing, so the position is reset by hand to
    // centre B in the row again.
    Find<Rect>("B")->SetAnchoredPosition({});
    Frame();
    EXPECT_THAT(Edges("B"), ElementsAre(100, 525, 200, 575));
}

TEST_F(LayoutTest, AGridWrapsAfterTheCellsThatFit) {
    Show(R"(
Grid:
  Rect: {anchor: BottomLeft, size: [210, 300]}
  GridLayout: {cell: 100, spacing: 10, align: TopLeft}
  children: {A: {Rect: {size: 100}}, B: {Rect: {size: 100}}, C: {Rect: {size: 80}}})");
    // Two cells and a gap fill the 210 exactly, so C wraps. Its cell spans 90 to 190 in height,
    // and C, being 80, is centred with 10 to spare on each side.
    EXPECT_THAT(Edges("B"), ElementsAre(110, 200, 210, 300));
    EXPECT_THAT(Edges("C"), ElementsAre(10, 100, 90, 180));
}

TEST_F(LayoutTest, AHuggingTextResizesWithItsWords) {
    Show("Count: {Rect: {}, Text: {text: '0', font: Figures, hug: Both}}");
    const Vec2 one = Find<Rect>("Count")->Size();
    Find<Text>("Count")->text = "000\n0";
    Frame();
    EXPECT_GT(one.x, 0);
    EXPECT_LT(distance(Find<Rect>("Count")->Size(), one * Vec2(3, 2)), 0.5f);
}

TEST_F(LayoutTest, ARectangleThatGainsOrLosesACanvasTakesOrLeavesTheScreensSize) {
    const Ref<Rect> rect = Spawn<Rect>("{Rect: {size: [300, 90]}}");
    EXPECT_EQ(rect->Size(), Vec2(300, 90));
    const Ref<Canvas> canvas = rect->Owner()->Add<Canvas>();
    // Gaining a canvas takes effect at once, without a frame; losing it needs one, because Destroy
    // waits for the end of the frame.
    EXPECT_EQ(rect->Size(), kDesignSize);
    Destroy(canvas);
    Frame();
    EXPECT_EQ(rect->Size(), Vec2(300, 90));
}

}  // namespace
}  // namespace tt
