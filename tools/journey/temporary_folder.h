#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tt {

/// A new, empty folder below the system's temporary one, named after `prefix`, which goes with what is in it.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix)
        : _path((std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX") {
        if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make a temporary folder in " + _path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace tt
