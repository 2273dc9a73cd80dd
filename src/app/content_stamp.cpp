#include "app/content_stamp.h"

#include "engine/content/audit.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace tt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStampName = "content.checked";

std::string Describe(const fs::path& file, const fs::path& shownAs) {
    // A file that cannot be looked at reads as empty and unchanged, so that the stamp no longer matches it.
    std::error_code sizeError, timeError;
    const auto size = fs::file_size(file, sizeError);
    const auto changed = fs::last_write_time(file, timeError).time_since_epoch().count();
    return fmt::format("{} {} {}\n", shownAs.generic_string(), sizeError ? 0 : size, timeError ? 0 : changed);
}

std::string StampPath(const WorldSettings& world) { return (fs::path(world.dataDir) / kStampName).string(); }

}  // namespace

std::string ContentFingerprint(const WorldSettings& world) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(world.contentDir, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error)) files.push_back(entry->path());
    }
    std::ranges::sort(files);
    std::string fingerprint = Describe(fs::read_symlink("/proc/self/exe", error), "program");
    for (const fs::path& file : files) fingerprint += Describe(file, file.lexically_relative(world.contentDir));
    return fingerprint;
}

void RefuseFaultyContentOnce(const WorldSettings& world) {
    // Content that code replaces is not what the files hold.
    const bool canRemember = world.contentOverrides.empty() && !world.dataDir.empty();
    const std::string fingerprint = canRemember ? ContentFingerprint(world) : std::string();
    if (canRemember) {
        std::ifstream stamp(StampPath(world), std::ios::binary);
        std::stringstream last;
        last << stamp.rdbuf();
        if (stamp && last.str() == fingerprint) return;
    }
    RefuseFaultyContent(world);
    if (!canRemember) return;
    // A stamp that cannot be written costs only another check at the next start.
    std::error_code error;
    fs::create_directories(world.dataDir, error);
    std::ofstream(StampPath(world), std::ios::binary | std::ios::trunc) << fingerprint;
}

}  // namespace tt
