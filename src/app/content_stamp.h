#pragma once

#include <string>

namespace tt {

struct WorldSettings;

/// What the content looks like to the program: a digest of the bytes of every content file and every baked file, by
/// their paths, and of the program itself, since a new build may check more than the last.
std::string ContentFingerprint(const WorldSettings& world);

/// Refuses content that content-check would refuse, with its messages. The whole check takes most of a second, so it
/// runs only when the fingerprint differs both from the one that the install vouches for and from that of the last
/// check that passed, which the data folder keeps.
void RefuseFaultyContentOnce(const WorldSettings& world);

/// Checks all the content and, when it passes, vouches for it beside the baked files, so that a first start of this
/// program on that content needs no check. Throws as RefuseFaultyContent does, and when the vouch cannot be written.
void VouchForContent(const WorldSettings& world);

}  // namespace tt
