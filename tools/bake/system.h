#pragma once

#include <string>
#include <vector>

#include "bake.h"

namespace tt::bake {

std::string ReadText(const Path& path);

/// Runs a program without a shell and returns what it printed. Throws with that text when it fails.
std::string Run(const std::vector<std::string>& command);

/// A temporary folder that goes away with everything in it.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    Path operator/(const std::string& name) const { return _folder / name; }

private:
    Path _folder;
};

}  // namespace tt::bake
