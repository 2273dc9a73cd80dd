#pragma once

#include <string>

namespace tt {

struct WorldSettings;

/// What the content looks like to the program: every file below the content folder by its path, size and time of
/// change, and the program itself, since a new build may check more than the last.
std::string ContentFingerprint(const WorldSettings& world);

/// Refuses content that content-check would refuse, with its messages. The whole check takes most of a second, so it
/// runs only when the fingerprint differs from that of the last check that passed, which the data folder keeps.
void RefuseFaultyContentOnce(const WorldSettings& world);

}  // namespace tt
