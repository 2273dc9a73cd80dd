#include "engine/storage/folder_lock.h"

#include "engine/base/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace tt {
namespace {

constexpr const char* kName = "/in-use.lock";

/// The lock's file, made when it is missing. A link or anything but a plain file at its name is not used.
int OpenLockFile(const std::string& path) {
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int file = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    // On a folder that this user may only read, a lock file made earlier still serves.
    if (file < 0 && (errno == EACCES || errno == EROFS)) file = open(path.c_str(), O_RDONLY | kFlags);
    if (file < 0) return -1;
    struct stat facts {};
    if (fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        close(file);
        errno = EINVAL;
        return -1;
    }
    return file;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder + kName;
    std::error_code unknown;
    std::filesystem::create_directories(folder, unknown);
    const int file = OpenLockFile(path);
    if (file < 0) {
        Log::Warning("Cannot lock {}: {}; another game could use it at the same time", folder, std::strerror(errno));
        return;
    }
    while (flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int reason = errno;
        close(file);
        if (reason == EWOULDBLOCK) {
            throw std::runtime_error("another game is already using the data folder " + folder +
                                     "; close that one first, or give this one a folder of its own with --data-dir");
        }
        Log::Warning("Cannot lock {}: {}; another game could use it at the same time", folder, std::strerror(reason));
        return;
    }
    _file = file;
}

FolderLock::~FolderLock() {
    if (_file >= 0) close(_file);
}

}  // namespace tt
