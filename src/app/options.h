#pragma once

#include "app/first_scene.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

#include <optional>
#include <string>

namespace tt {

/// How the game is to be started.
struct Options {
    WindowSettings window;
    WorldSettings world;
    std::string scene{kFirstScene};
    /// Only check the content and vouch for it, as an install does for what it ships.
    bool vouchForContent = false;

    /// Nothing when the help was asked for and has been printed. Throws std::runtime_error for a bad option.
    static std::optional<Options> Parse(int count, const char* const* arguments);
};

}  // namespace tt
