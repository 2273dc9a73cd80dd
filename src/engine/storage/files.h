#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. A change that fails is logged with its reason, returns false and leaves the file as it was.
namespace tt::Files {

/// The most that a file which the game keeps for itself may hold: a save, the preferences, the content stamp. The
/// game's own stay far below, so anything larger is not one of them, and is not read.
inline constexpr std::size_t kLargestKept = 1 << 20;

bool Exists(const std::string& path);

/// Why a file gave no text.
enum class Refusal {
    None,      ///< It was read.
    Absent,    ///< Nothing has that name.
    Denied,    ///< It is there, but this user may not open it.
    NotAFile,  ///< A pipe, a device, a socket or a folder.
    TooLarge,  ///< Larger than was allowed; it is not read at all.
    Failed,    ///< Opened, but the reading broke off.
};

struct Loaded {
    std::optional<std::string> text;
    Refusal refusal = Refusal::None;
    std::uintmax_t size = 0;  ///< What the file says it holds, when it is a plain file.
};

/// The text, or why there is none. Only plain files are read, and reading never waits for a writer.
Loaded Load(const std::string& path, std::size_t largest = std::numeric_limits<std::size_t>::max());
/// Load without the reason: nothing when the file is absent, cannot be read, is larger than `largest` bytes, or is not
/// a plain file (a pipe, a device or a folder).
std::optional<std::string> Read(const std::string& path, std::size_t largest = std::numeric_limits<std::size_t>::max());
/// A digest of the file's bytes, as a Digest of them would give, read in blocks so that a large file costs no memory.
/// Nothing when it is no plain file, cannot be read, or holds more than `largest` bytes.
std::optional<std::uint64_t> DigestOf(const std::string& path,
                                      std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());
/// Everything below a folder that is not itself a folder, by its path from there with '/' between the names, sorted.
/// Links to folders are followed as opening a file through them would be; each folder is entered once, so a link to a
/// folder above cannot make the walk endless.
std::vector<std::string> Below(const std::string& folder);
/// Atomic: the text goes to a draft beside the file, is synced, and then takes the file's place. The draft is always
/// a new file: whatever stands at its name is removed first, never written through, so a link there is harmless.
bool Write(const std::string& path, std::string_view text);
bool Rename(const std::string& from, const std::string& to);
/// An absent file is no failure.
bool Delete(const std::string& path);
bool CreateFolder(const std::string& path);

}  // namespace tt::Files
