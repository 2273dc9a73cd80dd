#pragma once

#include <cstdint>
#include <string>

namespace tt::journey {

/// Sums up the game: every object's name, activity and pose, its components' plain fields, the game time, the files
/// in the data folder and the next random number, which this uses up.
std::uint64_t HashState(const std::string& dataDir);

}  // namespace tt::journey
