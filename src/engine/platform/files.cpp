#include "engine/storage/files.h"

#include "engine/base/log.h"
#include "engine/storage/digest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <set>
#include <system_error>
#include <utility>

namespace tt::Files {
namespace {

namespace fs = std::filesystem;

bool Report(std::string_view deed, const std::string& path, std::error_code error) {
    if (error) Log::Error("Cannot {} {}: {}", deed, path, error.message());
    return !error;
}

std::error_code LastError() { return {errno, std::generic_category()}; }

/// Closed when it goes out of scope.
struct OpenFile {
    explicit OpenFile(int opened) : handle(opened) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (handle >= 0) close(handle);
    }
    int handle;
};

/// Reads a plain file of at most `largest` bytes: `begin` hears the size that it says it holds, also when that is too
/// large, then `take` each block in turn. Not blocking, so that a pipe or a device in the file's place cannot hold the
/// game up.
template <class Begin, class Take>
Refusal ReadBlocks(const std::string& path, std::uintmax_t largest, Begin begin, Take take) {
    const auto refusalFor = [](int error) {
        return error == ENOENT || error == ENOTDIR ? Refusal::Absent
               : error == EACCES || error == EPERM ? Refusal::Denied
                                                   : Refusal::Failed;
    };
    const OpenFile file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.handle < 0) return refusalFor(errno);
    struct stat facts {};
    if (fstat(file.handle, &facts) != 0) return refusalFor(errno);
    if (!S_ISREG(facts.st_mode)) return Refusal::NotAFile;
    begin(static_cast<std::uintmax_t>(facts.st_size));
    if (static_cast<std::uintmax_t>(facts.st_size) > largest) return Refusal::TooLarge;
    static thread_local std::array<char, 1 << 16> block;
    std::uintmax_t total = 0;
    while (true) {
        const ssize_t size = read(file.handle, block.data(), block.size());
        if (size < 0 && errno == EINTR) continue;
        if (size < 0) return refusalFor(errno);
        if (size == 0) return Refusal::None;
        total += static_cast<std::uintmax_t>(size);
        // A file that grows while it is read may still outgrow what is allowed.
        if (total > largest) return Refusal::TooLarge;
        take(std::string_view(block.data(), static_cast<std::size_t>(size)));
    }
}

/// A new file of our own: never one that is there already, nor the target of a link that someone has put there.
int CreateDraft(const std::string& path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int file = open(path.c_str(), kFlags, 0644);
    // A draft left by a run that was stopped, or a link: it is removed, not followed.
    if (file < 0 && errno == EEXIST && unlink(path.c_str()) == 0) file = open(path.c_str(), kFlags, 0644);
    return file;
}

std::error_code WriteAndSync(const std::string& path, std::string_view text) {
    const int file = CreateDraft(path);
    if (file < 0) return LastError();
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t size = write(file, text.data() + written, text.size() - written);
        if (size < 0 && errno == EINTR) continue;
        if (size <= 0) {
            const std::error_code error = size < 0 ? LastError() : std::make_error_code(std::errc::io_error);
            close(file);
            return error;
        }
        written += static_cast<std::size_t>(size);
    }
    const std::error_code error = fsync(file) == 0 ? std::error_code() : LastError();
    return close(file) == 0 || error ? error : LastError();
}

/// Makes a rename survive a power cut.
void SyncFolderOf(const std::string& path) {
    const int folder = open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code unknown;
    return fs::exists(path, unknown);
}

Loaded Load(const std::string& path, std::size_t largest) {
    Loaded loaded;
    loaded.text.emplace();
    loaded.refusal = ReadBlocks(
        path, largest,
        [&](std::uintmax_t size) {
            loaded.size = size;
            if (size <= largest) loaded.text->reserve(size);
        },
        [&](std::string_view block) { loaded.text->append(block); });
    if (loaded.refusal != Refusal::None) loaded.text.reset();
    return loaded;
}

std::optional<std::string> Read(const std::string& path, std::size_t largest) { return Load(path, largest).text; }

std::optional<std::uint64_t> DigestOf(const std::string& path, std::uintmax_t largest) {
    Digest digest;
    const Refusal refusal = ReadBlocks(
        path, largest, [](std::uintmax_t) {}, [&](std::string_view block) { digest.Add(block); });
    if (refusal != Refusal::None) return std::nullopt;
    return digest.Value();
}

std::vector<std::string> Below(const std::string& folder) {
    std::vector<std::string> found;
    std::set<std::pair<dev_t, ino_t>> entered;
    // Folders still to walk, by their real path and the path shown for them.
    std::vector<std::pair<fs::path, std::string>> waiting{{folder, ""}};
    while (!waiting.empty()) {
        auto [path, shown] = std::move(waiting.back());
        waiting.pop_back();
        struct stat facts {};
        if (stat(path.c_str(), &facts) != 0 || !entered.insert({facts.st_dev, facts.st_ino}).second) continue;
        std::error_code error;
        for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
            std::string name = shown + entry->path().filename().string();
            std::error_code unknown;
            // is_directory follows a link, so a link to a folder is walked like the folder.
            if (entry->is_directory(unknown)) {
                waiting.emplace_back(entry->path(), name + "/");
            } else {
                found.push_back(std::move(name));
            }
        }
    }
    std::ranges::sort(found);
    return found;
}

bool Write(const std::string& path, std::string_view text) {
    const std::string draft = path + ".tmp";
    std::error_code error = WriteAndSync(draft, text);
    if (!error) fs::rename(draft, path, error);
    if (error) {
        unlink(draft.c_str());
    } else {
        SyncFolderOf(path);
    }
    return Report("write", path, error);
}

bool Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return Report("rename", from, error);
}

bool Delete(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    return Report("delete", path, error);
}

bool CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return Report("create the folder", path, error);
}

}  // namespace tt::Files
