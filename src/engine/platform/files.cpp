#include "engine/storage/files.h"

#include "engine/base/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

namespace tt::Files {
namespace {

namespace fs = std::filesystem;

bool Report(std::string_view deed, const std::string& path, std::error_code error) {
    if (error) Log::Error("Cannot {} {}: {}", deed, path, error.message());
    return !error;
}

std::error_code LastError() { return {errno, std::generic_category()}; }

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

std::optional<std::string> Read(const std::string& path, std::size_t largest) {
    // Not blocking, so that a pipe or a device in the file's place cannot hold the game up; only files are read.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) return std::nullopt;
    struct stat facts {};
    std::optional<std::string> text;
    if (fstat(file, &facts) == 0 && S_ISREG(facts.st_mode) && static_cast<std::uintmax_t>(facts.st_size) <= largest) {
        text.emplace();
        char block[16384];
        while (true) {
            const ssize_t size = read(file, block, sizeof block);
            if (size < 0 && errno == EINTR) continue;
            if (size <= 0 || text->size() + static_cast<std::size_t>(size) > largest) {
                if (size != 0) text.reset();
                break;
            }
            text->append(block, static_cast<std::size_t>(size));
        }
    }
    close(file);
    return text;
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

bool IsDenied(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file >= 0) {
        close(file);
        return false;
    }
    return errno == EACCES || errno == EPERM;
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
