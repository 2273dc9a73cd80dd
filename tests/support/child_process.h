#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace tt {

/// Runs the work in a child process and gives the code that it ended with, or nothing when it had not ended within the
/// time and was stopped: a test that shows something never waits for a pipe, nor reads without end, cannot hang.
/// Work that throws ends with 255.
std::optional<int> ExitCodeWithin(const std::function<int()>& work, std::chrono::milliseconds limit);

}  // namespace tt
