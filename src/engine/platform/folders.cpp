/*
 * Finds the program through Linux's /proc link and the user's data folder through environment
 * variables.
 */
#include "engine/platform/folders.h"

#include <cstdlib>

namespace tt::Folders {

std::filesystem::path Program() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::filesystem::path UserData() {
    // An empty or relative value is passed over in favour of HOME.
    if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen && *chosen == '/') return chosen;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

}  // namespace tt::Folders
