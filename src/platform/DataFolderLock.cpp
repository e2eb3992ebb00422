/*
 * Takes the folder's lock with a non-blocking flock and leaves the holder's process id in the same
 * file, where a refused second process reads it for its error text. The open descriptor is the
 * lock: acquire hands it to the object it returns, and the destructor closes it. A descriptor of
 * -1 holds nothing, so null comes back only for a real conflict.
 */
#include "platform/DataFolderLock.h"

#include "platform/Trace.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {
// The holder writes its process id into the file, so the message can name it.
std::string holderOf(int fd) {
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof(buffer) - 1, 0);
    std::string text = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    // Text with anything but digits in it names no process and gives an empty string.
    return text.find_first_not_of("0123456789") == std::string::npos ? text : "";
}
} // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& folder,
                                                        std::string& error) {
    const auto file = folder / FILE_NAME;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        trace("Cannot open the lock file " + file.string() + " (" + std::strerror(errno) +
              "): nothing keeps a second game off this data folder");
        return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
    }
    int result;
    while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
        // Kept before holderOf and close, as either may overwrite errno and the choice below
        // depends on it.
        const int why = errno;
        const std::string holder = holderOf(fd);
        ::close(fd);
        if (why == EWOULDBLOCK) {
            error = "the data folder " + folder.string() + " is in use by another running game" +
                    (holder.empty() ? std::string() : " (process " + holder + ")") +
                    "; close it first, or start with --data-dir another folder";
            return nullptr;
        }
        trace("Cannot lock " + file.string() + " (" + std::strerror(why) +
              "): nothing keeps a second game off this data folder");
        return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, as a shorter id would leave the tail of a longer one: 812 and its newline
    // over 40711 would leave a second line reading 1.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd); // closing the file releases the lock
}

} // namespace platform
