#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tt {

/// The folders below content/fighters that hold a character. It needs no world, so it can name a suite's cases.
inline std::vector<std::string> RosterFolders() {
    std::vector<std::string> names;
    for (const auto& folder : std::filesystem::directory_iterator(TT_CONTENT_DIR "/fighters")) {
        if (exists(folder.path() / "character.yaml")) names.push_back(folder.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

inline std::string FirstCostumeOf(const std::string& folder) { return "fighters/" + folder + "/" + folder; }

}  // namespace tt
