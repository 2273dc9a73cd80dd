#pragma once

#include <string>
#include <vector>

/// Files that could not be read are not overwritten: they are kept under a name of their own, so that nothing is lost
/// and someone can look at them later. The player is told once.
namespace tt::SetAside {

/// Moves the file to NAME.damaged, or NAME.damaged2 and so on when that is taken, and notes it.
void Keep(const std::string& path);
/// The names of the files kept since the last call, as they were before, in order.
std::vector<std::string> TakeNews();

}  // namespace tt::SetAside
