/*
 * Bakes small drawings, tunes and sound recipes written inline, then checks the result as the game
 * would meet it. The picture tests bake an atlas, and for a rig also a template, spawn it in a
 * scene and read single points of a captured screen. The sound tests decode the baked file and
 * measure its length and loudness. Bake returns an empty string on success and the error message
 * otherwise, so steps that later ones build on are asserted to return nothing.
 */
#include "engine/render/sprite_renderer.h"
#include "support/picture_test.h"

#include <sndfile.hh>

namespace tt {
namespace {

using testing::AllOf;
using testing::HasSubstr;

using Baking = PictureTest;

// The tail spans x 50 to 100 and the body 80 to 120, so the order of drawing shows between 80 and
// 100. The crown repeats the tail moved by (25, -22): it covers y 53 to 63 and rises above the
// body's top edge at 60.
constexpr const char* kBeast = R"(
<style>.hide { fill: #f00 } .prize { display: none }</style>
<g id="tail" data-parent="body" data-pivot="80 80"><rect x="50" y="75" width="50" height="10" fill="#00f"/></g>
<g id="body" data-pivot="100 80"><rect x="80" y="60" width="40" height="40" class="hide"/></g>
<g id="crown" data-parent="body" data-pivot="100 60" class="prize"><use href="#tail" x="25" y="-22"/></g>
<g id="rage-horn" data-parent="body" data-pivot="120 80"><rect x="120" y="70" width="20" height="20"/></g>)";

TEST_F(Baking, ARigStandsOnItsOriginAsDrawnAndACostumeRestylesIt) {
    BakeSheet("beast", kBeast, R"(data-origin="100 100" data-portrait="80 60 40 40")");
    WriteSource("beast.gold.css", ".hide { fill: #0f0 !important } .prize { display: inline !important }");
    ASSERT_EQ(Bake("atlas", "beast.svg", "beast.gold.atlas", "beast.gold.css"), "");
    camera->background = kWhite;

    const struct {
        std::string name;
        Texel hide;
        Texel crown;
    } costumes[] = {{"beast", kRedTexel, kWhiteTexel}, {"beast.gold", kGreenTexel, kBlueTexel}};
    for (const auto& [name, hide, crown] : costumes) {
        ASSERT_EQ(Bake("rig", "beast.svg", name + ".yaml", name), "");
        const Ref<Object> beast = Spawn("rig: " + name);
        // Ten drawing units make one world unit and y turns upwards, so the pivot (80, 80) against
        // the origin (100, 100) gives (-2, 2).
        EXPECT_EQ(beast->FindChild("body/tail")->Position(), Vec3(-2, 2, 0));
        const Pixels picture = Screen::Capture();
        EXPECT_EQ(Seen(picture, {-4, 2}), kBlueTexel);
        EXPECT_EQ(Seen(picture, {-1, 2}), hide) << "the body is drawn over the tail";
        // The body ends at drawing y 100, level with the origin, so half a drawing unit above that
        // is painted and half a unit below is background.
        EXPECT_EQ(Seen(picture, {0, 0.05f}), hide);
        EXPECT_EQ(Seen(picture, {0, -0.05f}), kWhiteTexel);
        // This is (100, 57) in the drawing, above the body but within the crown, which only the
        // gold style sheet displays.
        EXPECT_EQ(Seen(picture, {0, 4.3f}), crown);
        EXPECT_EQ(Seen(picture, {3, 2}), kWhiteTexel) << "rage bones start hidden";
        // Both costumes stand on the same spot, so the first must be gone before the second is
        // captured.
        DestroyNow(beast);
    }
    const Atlas atlas = Atlas::Named("beast");
    EXPECT_NE(atlas.Find("portrait").TextureAt(100), atlas.Find("body").TextureAt(100));
    // The figure leaves out the hidden horn: the body's right edge gives (120 - 100) / 10 = 2,
    // while the horn would give 4.
    EXPECT_NEAR(atlas.Find("figure").LocalBounds().max.x, 2, 0.2f);
}

TEST_F(Baking, ACropIsExactlyThatPartOfItsGroupOnAPageOfItsOwn) {
    BakeSheet("land", R"(<g id="hill" data-box="0 0 40 20" data-crop="10 0 20 10">
        <rect width="40" height="20" fill="#fff"/><rect width="20" height="10" fill="#f00"/>
        <rect x="20" width="20" height="10" fill="#00f"/></g>)");
    const Atlas atlas = Atlas::Named("land");
    const Sprite crop = atlas.Find("hill-crop");
    EXPECT_NE(crop.TextureAt(100), atlas.Find("hill").TextureAt(100));
    EXPECT_EQ(crop.LocalBounds().Size(), Vec2(2, 1));

    Spawn("SpriteRenderer: {sprite: land#hill-crop}");
    const Pixels picture = Screen::Capture();
    // The crop shows x 10 to 30 and y 0 to 10, centred on (20, 5). The two points are therefore
    // (12, 9) and (28, 9), one drawing unit above where the white begins.
    EXPECT_EQ(Seen(picture, {-0.8f, -0.4f}), kRedTexel);
    EXPECT_EQ(Seen(picture, {0.8f, -0.4f}), kBlueTexel) << "nothing of the white below the crop shows";
}

TEST_F(Baking, GroupsOfOnePageShareItApartFromTheRest) {
    BakeSheet("badges", R"(<g id="panel" data-box="0 0 20 20"><rect width="20" height="20" fill="#fff"/></g>
        <g id="gold" data-box="0 0 10 10" data-page="badges"><rect width="10" height="10" fill="#ff0"/></g>
        <g id="red" data-box="10 0 10 10" data-page="badges"><rect x="10" width="10" height="10" fill="#f00"/></g>)");
    const Atlas atlas = Atlas::Named("badges");
    // BakeAtlas collects groups by their data-page and packs each collection separately, and each
    // packing starts on a new page.
    EXPECT_EQ(atlas.Find("gold").TextureAt(100), atlas.Find("red").TextureAt(100));
    EXPECT_NE(atlas.Find("gold").TextureAt(100), atlas.Find("panel").TextureAt(100));
}

TEST_F(Baking, ABrokenSourceIsNamedWithItsFault) {
    const std::string svg = R"(<svg viewBox="0 0 9 9" data-origin="0 0">)";
    const struct {
        const char* kind;
        std::string text;
        const char* fault;
    } cases[] = {
        {"atlas", svg + "\n<g id='a'></svg>", "line 2"},
        {"atlas", svg + "<g id='a' data-box='1 2 3'/></svg>", "data-box"},
        {"atlas", svg + "<g id='a'/><g id='a'/></svg>", "two groups"},
        {"atlas", svg + "<g id='a' data-box='0 0 9000 9'/></svg>", "data-scale"},
        {"rig", svg + "<g id='a' data-pivot='0 0' data-parent='b'/></svg>", "not a bone"},
        {"rig", svg + "<g id='a' data-pivot='0 0' data-parent='a'/></svg>", "circle"},
        {"sound", "# hum\nsynth 0.1 sine 200 lowpass", "line 2"},
        {"sound", "# nothing", "silent"},
        {"music", "X:1\nK:H\nCDEF|\n", "Error"},
    };
    for (const auto& [kind, text, fault] : cases) {
        WriteSource("broken", text);
        EXPECT_THAT(Bake(kind, "broken", "result"), AllOf(HasSubstr("broken: error"), HasSubstr(fault)));
        // A failed bake must leave no output. The cases share the name, so a file left by one
        // would fail the later ones too.
        EXPECT_FALSE(std::filesystem::exists(baked / "result"));
    }
}

// Returns the channels interleaved, so a stereo file gives two values per frame; read counts
// values here, not frames.
std::vector<float> SamplesOf(const std::filesystem::path& path) {
    SndfileHandle file(path);
    std::vector<float> samples(file.frames() * file.channels());
    file.read(samples.data(), std::ssize(samples));
    return samples;
}

TEST_F(Baking, ALoopIsAsLongAsWrittenWithItsEchoAtItsStartWhileAJingleRingsOut) {
    // One bar at 120 and one at 60; only the last beat has a note.
    const std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\nz4|[Q:1/4=60]z3C|\n";
    // Four beats at 120 last 2 s and four at 60 last 4 s, which makes 6 s of two channels.
    constexpr std::size_t kWritten = 6 * 44100 * 2;
    WriteSource("tune.abc", tune);
    ASSERT_EQ(Bake("music", "tune.abc", "tune.ogg", TT_SOUND_FONT), "");
    const std::vector<float> loop = SamplesOf(baked / "tune.ogg");
    ASSERT_NEAR(loop.size(), kWritten, 100) << "a change of tempo may come one MIDI tick late";
    // The tune opens with rests, so sound in the first 2000 frames can only be the last note's
    // echo, carried round to the start.
    EXPECT_GT(*std::max_element(loop.begin(), loop.begin() + 4000), 0.1f);

    WriteSource("tune.abc", "% once\n" + tune);
    ASSERT_EQ(Bake("music", "tune.abc", "tune.ogg", TT_SOUND_FONT), "");
    // The comment line "% once" marks a jingle, whose echo runs on past the written end, here by
    // more than 5000 frames.
    EXPECT_GT(SamplesOf(baked / "tune.ogg").size(), kWritten + 10000);
}

TEST_F(Baking, ARecipeMixesItsLayersAndReachesItsPeak) {
    WriteSource("thud.sox", "synth 0.1 sine 200\nsynth 0.3 sine 90 vol 0.2\nmaster pad 0.2\npeak -6\n");
    ASSERT_EQ(Bake("sound", "thud.sox", "thud.wav"), "");
    const std::vector<float> samples = SamplesOf(baked / "thud.wav");
    // The layers sound together, so the longer one sets 0.3 s and the padding adds 0.2 s. Played
    // in turn they would last 0.6 s.
    EXPECT_NEAR(samples.size(), 0.5 * 44100, 10);
    // A peak of -6 dB is 10^(-6/20), about 0.501 of full scale, and the wave may reach it on
    // either side of zero.
    EXPECT_NEAR(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.501f, 0.002f);
}

}  // namespace
}  // namespace tt
