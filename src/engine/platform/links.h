#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tt::Links {

/// Shows an http or https address in the player's browser. Anything else is logged and refused.
/// A run without a window only takes note of it.
bool Open(std::string_view url);
/// The addresses that this run has accepted.
const std::vector<std::string>& Opened();

}  // namespace tt::Links
