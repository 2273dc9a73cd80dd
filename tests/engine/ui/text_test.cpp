#include <map>
#include <set>

#include "engine/ui/mesh/painter.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/typeface.h"
#include "support/world_test.h"

namespace tt {
namespace {

using TextLayoutTest = WorldTest;

TextLayout Lay(std::string_view text, const TextFormat& format) {
    return LayOutText(ParseRichText(text), FontOf(Typeface::Figures), format);
}

/// The lines from the top, without their spaces, joined by slashes.
std::string Lines(const TextLayout& layout) {
    std::string lines;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        if (i > 0 && layout.glyphs[i].pen.y < layout.glyphs[i - 1].pen.y) lines += '/';
        lines += ToUtf8(layout.glyphs[i].code);
    }
    return lines;
}

TEST(RichText, ClosingATagRestoresTheOneAroundIt) {
    const auto chars = ParseRichText("a<color=#FF000080>b<size=12><color=blue>c</color>d</size></color>e");
    ASSERT_EQ(chars.size(), 5u);
    const Color red{1, 0, 0, 128 / 255.f};
    EXPECT_FALSE(chars[0].color);
    EXPECT_EQ(chars[1].color, red);
    EXPECT_EQ(chars[2].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(chars[3].color, red);
    EXPECT_EQ(chars[3].size, 12.f);
    EXPECT_FALSE(chars[4].color || chars[4].size);
}

TEST(RichText, MalformedTextIsShownAsItIsWritten) {
    for (const char* text : {"<color=#F9D20C>never closed", "never opened</color>", "<color=#F9D2>short</color>",
                             "<color=#GGGGGG>x</color>", "<size=-3>x</size>", "<size=nan>x</size>", "<size=>x</size>",
                             "<size=9><color=red>crossed</size></color>", "1 < 2 > 0", "<color=red", "<>"}) {
        EXPECT_EQ(PlainText(text), text);
    }
}

TEST(RichText, ReadsUtf8AndSurvivesBrokenBytes) {
    EXPECT_EQ(PlainText("<color=red>3 < é ★</color>"), "3 < é ★");
    EXPECT_EQ(PlainText("a\xE2z\x80"), "a\uFFFDz\uFFFD");
    // No character takes more than four bytes: a lead byte that promises five is broken, and so is each byte after it.
    EXPECT_EQ(PlainText("\xF8\x88\x80\x80\x80!"), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD!");
}

TEST_F(TextLayoutTest, BreaksAtSpacesAndInsideAWordOnlyWhenItMust) {
    // Figures are all one width; the box holds five and a half.
    const TextFormat format{.box = {FontOf(Typeface::Figures).Advance(U'0') * 40 * 5.5f, 500}};
    const std::map<std::string, std::string> cases = {{"00 00 00", "0000/00"},   {"0 00000", "0/00000"},
                                                      {"0\n0", "0/0"},           {"0000000", "00000/00"},
                                                      {"00000    0", "00000/0"}, {"", ""}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(Lay(text, format)), lines) << text;
}

TEST_F(TextLayoutTest, AlignsToItsBox) {
    const TextLayout topRight = Lay("HI", {.box = {400, 200}, .align = {1, 1}});
    EXPECT_NEAR(topRight.glyphs[0].pen.x + topRight.extent.x, 400, 0.01);
    EXPECT_NEAR(topRight.corner.y + topRight.extent.y, 200, 0.01);

    const float capHeight = FontOf(Typeface::Figures).CapHeight() * 40;
    EXPECT_NEAR(Lay("HI", {.box = {400, 200}}).glyphs[0].pen.y + capHeight / 2, 100, 0.01);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
    const TextLayout fitted = Lay("TYRANNOSAUR", {.box = {200, 300}, .size = 80, .minSize = 10});
    EXPECT_EQ(fitted.lineCount, 1);
    EXPECT_NEAR(fitted.extent.x, 197, 3);
    EXPECT_FLOAT_EQ(Lay("TYRANNOSAUR", {.box = {20, 20}, .size = 80, .minSize = 10}).glyphs[0].size, 10);
}

// A character with nothing to draw, such as a space, gives an empty glyph, also with an outline.
TEST_F(TextLayoutTest, ACharacterThatDrawsNothingLeavesAnEmptyGlyph) {
    for (const Typeface face : {Typeface::Title, Typeface::Figures}) {
        const GlyphImage blank = FontOf(face).Rasterize(U' ', 100, 3);
        EXPECT_TRUE(blank.coverage.empty() && blank.size == glm::ivec2(0));
    }
}

TEST_F(TextLayoutTest, AnOutlineSurroundsTheGlyphEvenlyAndHasNoHole) {
    const Font& font = FontOf(Typeface::Title);
    const GlyphImage plain = font.Rasterize(U'I', 100, 0), outlined = font.Rasterize(U'I', 100, 3);
    EXPECT_EQ(outlined.size, plain.size + 6);
    EXPECT_EQ(outlined.bearing, plain.bearing + glm::ivec2(-3, 3));
    EXPECT_EQ(outlined.coverage[static_cast<size_t>(outlined.size.x * (outlined.size.y / 2) + outlined.size.x / 2)],
              255);
}

// Timers, counts and money are set in the figures face, whose digits are all one width, so that a number that counts
// up or down keeps its place; names and captions are set in the heavier title face, whose digits are not.
TEST_F(TextLayoutTest, TheFiguresFaceHasDigitsOfOneWidthAndTheTitleFaceIsAnother) {
    const auto widths = [](Typeface typeface) {
        std::set<float> seen;
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) seen.insert(FontOf(typeface).Advance(digit));
        return seen.size();
    };
    EXPECT_EQ(widths(Typeface::Figures), 1u);
    EXPECT_GT(widths(Typeface::Title), 1u);
}

TEST(PixelGrid, APointOnTheGridIsMovedOntoTheNearestPixelCornerAtAnyScreenSize) {
    for (const float pixelsPerUnit : {1.0f, 2.0f / 3, 1.5f}) {
        DrawList list;
        // Mirrored in y, as the world is on its way to the screen.
        list.Begin({{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, {0, 720}}, {{0, 0}, {1280, 720}});
        const Painter painter(list, Affine(), {.tint = kWhite}, 1);
        ASSERT_TRUE(painter.IsOnPixelGrid());
        for (const Vec2& point : {Vec2(10.3f, 20.7f), Vec2(0.45f, 0.55f), Vec2(123.4f, 7.8f)}) {
            const Vec2 pixel = list.ToPixels().Point(painter.Snapped(point));
            const Vec2 wanted = glm::round(list.ToPixels().Point(point));
            EXPECT_NEAR(pixel.x, wanted.x, 1e-3f) << pixelsPerUnit;
            EXPECT_NEAR(pixel.y, wanted.y, 1e-3f) << pixelsPerUnit;
        }
    }
}

}  // namespace
}  // namespace tt
