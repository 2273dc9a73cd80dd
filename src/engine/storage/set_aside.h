#pragma once

#include <string>
#include <vector>

/// Files that could not be read are not overwritten: they are kept under a name of their own, so that nothing is lost
/// and someone can look at them later. The player is told once.
namespace tt::SetAside {

struct Kept {
    std::string path;    ///< Where the file was.
    std::string refuge;  ///< Where it is now.
};

/// Moves the file to NAME.damaged, or NAME.damaged2 and so on when that is taken, and notes it.
void Keep(const std::string& path);
/// The files kept since the last call, in order.
std::vector<Kept> TakeNews();

}  // namespace tt::SetAside
