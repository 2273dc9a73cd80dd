#include "engine/storage/files.h"

#include "engine/base/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace tt::Files {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), &std::fclose}; }

bool Report(std::string_view deed, const std::string& path, std::error_code error) {
    if (error) Log::Error("Cannot {} {}: {}", deed, path, error.message());
    return !error;
}

std::error_code WriteAndSync(const std::string& path, std::string_view text) {
    const File file = Open(path, "wbe");
    const bool isWritten = file && (text.empty() || std::fwrite(text.data(), text.size(), 1, file.get()) == 1) &&
                           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return {isWritten ? 0 : errno, std::generic_category()};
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

std::optional<std::string> Read(const std::string& path) {
    const File file = Open(path, "rbe");
    if (!file) return std::nullopt;
    std::string text;
    char block[16384];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) text.append(block, size);
    if (std::ferror(file.get())) return std::nullopt;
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
