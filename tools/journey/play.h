#pragma once

#include "journey/run.h"

namespace tt::journey {

struct Outcome {
    std::string failure;  ///< Empty for a journey that passed. Names the line, the visible texts and the picture.
    std::uint64_t stateHash = 0;
};

/// Plays a script to its end or its first failure. With no data folder in the options it uses an empty, temporary one.
/// Throws a Failure, before anything is played, if the script cannot be read or misuses a command.
Outcome Play(const std::filesystem::path& script, Options options);

}  // namespace tt::journey
