#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

namespace tt {

/// "unknown KIND 'NAME'", followed by the nearest of the valid names.
std::string UnknownName(std::string_view kind, std::string_view name, std::span<const std::string> valid);

/// Whether a path that content gives, such as "fighters/rex", stays inside its folder: not absolute, and without
/// empty, "." or ".." parts.
bool IsInsideFolder(std::string_view path);

/// A class name as the source spells it, without namespace.
std::string ClassName(const std::type_info& type);

}  // namespace tt
