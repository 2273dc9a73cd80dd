#pragma once

#include <string>

namespace tt {

/// Keeps a second game out of a data folder for as long as it lives: two games on one folder would each overwrite the
/// other's progress with their own. The lock is the system's, so it goes with the game however that ends.
class FolderLock {
public:
    /// Throws std::runtime_error, having written nothing, when another game holds the folder. A folder that cannot be
    /// locked at all, as on a disk that is read-only or knows no locks, is used unlocked.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Whether this game holds the folder.
    bool IsHeld() const { return _file >= 0; }

private:
    int _file = -1;
};

}  // namespace tt
