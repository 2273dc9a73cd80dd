#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files. A change that fails is logged with its reason, returns false and leaves the file as it was.
namespace tt::Files {

bool Exists(const std::string& path);
/// Nothing when the file is absent or cannot be read.
std::optional<std::string> Read(const std::string& path);
/// Atomic: the text goes to a temporary name, is synced, and then takes the file's place.
bool Write(const std::string& path, std::string_view text);
bool Rename(const std::string& from, const std::string& to);
/// An absent file is no failure.
bool Delete(const std::string& path);
bool CreateFolder(const std::string& path);

}  // namespace tt::Files
