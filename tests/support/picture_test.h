#pragma once

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/world_test.h"

#include <filesystem>
#include <ostream>

namespace tt {

void PrintTo(const Texel& texel, std::ostream* out);

inline constexpr Texel kRedTexel{255, 0, 0, 255};
inline constexpr Texel kGreenTexel{0, 255, 0, 255};
inline constexpr Texel kBlueTexel{0, 0, 255, 255};
inline constexpr Texel kWhiteTexel{255, 255, 255, 255};
inline constexpr Texel kBlackTexel{0, 0, 0, 255};

MATCHER_P(LooksLike, wanted, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

/// A world whose baked folder is its own, for tests that bake sources and look at the result.
/// The screen is 200x100, and `camera` shows 10 pixels a unit around the origin, on black.
class PictureTest : public WorldTest {
protected:
    PictureTest();

    /// Writes a file into the baked folder and returns its path.
    std::filesystem::path WriteSource(const std::string& name, const std::string& text);
    /// Runs the bake tool on files of that folder. Returns what it complained of, which is nothing on success.
    std::string Bake(const std::string& kind, const std::string& source, const std::string& output,
                     const std::string& extra = "");
    /// Bakes the atlas `name` from groups in a drawing of 400x400 pixels, 10 to a unit.
    void BakeSheet(const std::string& name, const std::string& groups, const std::string& attributes = "");

    /// The texel of a screen picture at a point of the world.
    Texel Seen(const Pixels& picture, Vec2 point) const;
    Texel Seen(Vec2 point) const { return Seen(Screen::Capture(), point); }

    std::filesystem::path baked;
    Ref<Camera> camera;
};

}  // namespace tt
