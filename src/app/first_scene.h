#pragma once

#include <string_view>

namespace tt {

/// Where a launch begins: the loading bar that leads on to the menu.
inline constexpr std::string_view kFirstScene = "Loading";

}  // namespace tt
