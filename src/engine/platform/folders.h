#pragma once

#include <filesystem>

namespace tt::Folders {

/// Where the running program lies.
std::filesystem::path Program();
/// The folder under which this user's programs keep their data.
std::filesystem::path UserData();

}  // namespace tt::Folders
