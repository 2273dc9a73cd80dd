#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Whole files. A change that fails is logged with its reason, returns false and leaves the file as it was.
namespace tt::Files {

bool Exists(const std::string& path);
/// Nothing when the file is absent, cannot be read, is larger than `largest` bytes, or is not a plain file (a pipe, a
/// device or a folder); reading never waits for a writer.
std::optional<std::string> Read(const std::string& path, std::size_t largest = std::numeric_limits<std::size_t>::max());
/// Atomic: the text goes to a draft beside the file, is synced, and then takes the file's place. The draft is always
/// a new file: whatever stands at its name is removed first, never written through, so a link there is harmless.
bool Write(const std::string& path, std::string_view text);
/// Whether the file is there but this user may not open it: it is not damaged, and must not be replaced.
bool IsDenied(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
/// An absent file is no failure.
bool Delete(const std::string& path);
bool CreateFolder(const std::string& path);

}  // namespace tt::Files
