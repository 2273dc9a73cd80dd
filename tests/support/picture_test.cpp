/*
 * Gives a test its own baked folder and a small fixed view, so it can write a source, bake it with
 * the real tool and read back single texels of a picture. The folder lies within the world's data
 * folder, and the tool runs inside it, so sources and outputs are named relative to it.
 */
#include "support/picture_test.h"

#include "engine/storage/files.h"

#include <fstream>

namespace tt {

void PrintTo(const Texel& texel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", texel.r, texel.g, texel.b, texel.a);
}

PictureTest::PictureTest() : baked(std::filesystem::path(World::Settings().dataDir) / "baked") {
    std::filesystem::create_directory(baked);
    World::Settings().bakedDir = baked;
    Screen::Resize(200, 100);
    camera = Spawn<Camera>("{tag: MainCamera, Camera: {size: 5}}");
}

std::filesystem::path PictureTest::WriteSource(const std::string& name, const std::string& text) {
    std::ofstream(baked / name) << text;
    return baked / name;
}

std::string PictureTest::Bake(const std::string& kind, const std::string& source, const std::string& output,
                              const std::string& extra) {
    const std::string command = fmt::format("cd '{}' && TT_BAKE_CACHE=cache '{}' {} {} {} {} 2>complaint",
                                            baked.string(), TT_BAKE_TOOL, kind, source, output, extra);
    const bool succeeded = std::system(command.c_str()) == 0;
    std::string complaint = Files::Read(baked / "complaint").value_or("");
    // Success and silence must go together: a failure without a message, or a success with one,
    // fails the test.
    EXPECT_EQ(succeeded, complaint.empty()) << complaint;
    return complaint;
}

void PictureTest::BakeSheet(const std::string& name, const std::string& groups, const std::string& attributes) {
    WriteSource(
        name + ".svg",
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 400" data-ppu="10" {}>{}</svg>)",
                    attributes, groups));
    EXPECT_EQ(Bake("atlas", name + ".svg", name + ".atlas"), "");
}

Texel PictureTest::Seen(const Pixels& picture, Vec2 point) const {
    const Vec2 pixel = camera->WorldToScreen(point);
    // Screen points count y upwards, but rows are stored from the top: in a height of 100, y 0.5
    // lies in row 99.
    return picture.texels.at((picture.height - 1 - FloorToInt(pixel.y)) * picture.width + FloorToInt(pixel.x));
}

}  // namespace tt
