#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// An advisory lock on the file "tarnovel.lock" in the data folder, held for the whole run, so that a
// second game started on the same folder stops instead of playing on the same save. The system
// drops the lock when the process ends, also when it is killed.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "tarnovel.lock";

    // The lock, or null with `error` saying so when another process holds it. A lock file that cannot
    // be opened at all (a read-only folder) is traced and gives a lock that holds nothing: the game
    // still starts, as it does when it cannot save.
    static std::unique_ptr<DataFolderLock> acquire(const std::filesystem::path& folder, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return _fd >= 0; }

private:
    explicit DataFolderLock(int fd) : _fd(fd) {}
    int _fd;
};

} // namespace platform
