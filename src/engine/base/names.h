#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tt {

/// "unknown KIND 'NAME'", followed by the nearest of the valid names.
std::string UnknownName(std::string_view kind, std::string_view name, std::span<const std::string> valid);

}  // namespace tt
