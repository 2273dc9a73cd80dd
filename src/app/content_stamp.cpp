#include "app/content_stamp.h"

#include "engine/content/audit.h"
#include "engine/content/sources.h"
#include "engine/scene/world.h"
#include "engine/storage/digest.h"
#include "engine/storage/files.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

namespace tt {
namespace {

constexpr std::string_view kStampName = "content.checked";
/// Far beyond any picture, tune or font that the bake makes: a larger file counts by its size, so that a huge sparse
/// file in the folder cannot keep the start reading.
constexpr std::uintmax_t kLargestBakedFile = 256 << 20;

std::string StampPath(const WorldSettings& world) { return world.dataDir + "/" + std::string(kStampName); }
std::string VouchPath(const WorldSettings& world) { return world.bakedDir + "/" + std::string(kStampName); }

/// One line for a folder: the digest of the names and bytes of its files, and their number. A file that cannot be
/// read, or that is no plain file, counts by its name alone and a mark, so that it still changes the line; one beyond
/// what content may hold is refused unread by the loader, so its size is enough.
std::string DescribeFolder(std::string_view label, const std::string& folder, bool onlyContent) {
    Digest digest;
    int count = 0;
    for (const std::string& name : Files::Below(folder)) {
        if (onlyContent && !name.ends_with(".yaml")) continue;
        if (name == kStampName) continue;
        ++count;
        const std::string path = folder + "/" + name;
        digest.Add(name);
        digest.Add(std::string_view("\0", 1));
        const std::uintmax_t largest = name.ends_with(".yaml") ? kLargestContentFile : kLargestBakedFile;
        if (const std::optional<std::uint64_t> bytes = Files::DigestOf(path, largest)) {
            digest.Add(fmt::format("={:016x}\n", *bytes));
            continue;
        }
        std::error_code unknown;
        const std::uintmax_t size = std::filesystem::file_size(path, unknown);
        digest.Add(unknown ? std::string("?\n") : fmt::format(">{}\n", size));
    }
    return fmt::format("{} {:016x} {}\n", label, digest.Value(), count);
}

}  // namespace

std::string ContentFingerprint(const WorldSettings& world) {
    const std::optional<std::uint64_t> program = Files::DigestOf("/proc/self/exe");
    return fmt::format("program {:016x}\n", program.value_or(0)) + DescribeFolder("content", world.contentDir, true) +
           DescribeFolder("baked", world.bakedDir, false);
}

void RefuseFaultyContentOnce(const WorldSettings& world) {
    // Content that code replaces is not what the files hold.
    const bool canRemember = world.contentOverrides.empty();
    const bool canKeep = canRemember && !world.dataDir.empty();
    const std::string fingerprint = canRemember ? ContentFingerprint(world) : std::string();
    if (canRemember && Files::Read(VouchPath(world), Files::kLargestKept) == fingerprint) return;
    if (canKeep && Files::Read(StampPath(world), Files::kLargestKept) == fingerprint) return;
    RefuseFaultyContent(world);
    // A stamp that cannot be written costs only another check at the next start.
    if (canKeep && Files::CreateFolder(world.dataDir)) Files::Write(StampPath(world), fingerprint);
}

void VouchForContent(const WorldSettings& world) {
    const std::string fingerprint = ContentFingerprint(world);
    RefuseFaultyContent(world);
    if (!Files::Write(VouchPath(world), fingerprint)) {
        throw std::runtime_error("cannot vouch for the content in " + VouchPath(world));
    }
}

}  // namespace tt
