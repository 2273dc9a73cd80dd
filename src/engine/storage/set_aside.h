#pragma once

#include <string>
#include <vector>

/// Files that could not be read are not overwritten: they are kept under a name of their own, so that nothing is lost
/// and someone can look at them later. The player is told, and until they have been the news is kept in the data
/// folder, so that a game that ends first tells them at its next start.
namespace tt::SetAside {

struct Kept {
    std::string path;    ///< Where the file was.
    std::string refuge;  ///< Where it is now; empty for a file that is left where it is, because it may not be read.

    bool operator==(const Kept&) const = default;
};

/// Moves the file to NAME.damaged, or NAME.damaged2 and so on when that is taken, and notes it.
void Keep(const std::string& path);
/// Notes a file that this user may not open. It stays as it is; the note is for this run only, since a file that can
/// be read again at the next start is read.
void NoteDenied(const std::string& path);
/// What the player has yet to be told, oldest first.
std::vector<Kept> Untold();
/// They have been told of these.
void Told(const std::vector<Kept>& told);

}  // namespace tt::SetAside
