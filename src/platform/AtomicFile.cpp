#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
bool& interruptFlag() {
    static bool flag = false;
    return flag;
}

bool fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// Retries the short writes and interruptions that POSIX allows.
bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

std::filesystem::path AtomicFile::temporaryPathFor(const std::filesystem::path& path) {
    auto tmp = path;
    tmp += ".tmp";
    return tmp;
}

bool AtomicFile::write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const auto tmp = temporaryPathFor(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, "cannot create " + tmp.string());
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        fail(error, "cannot write " + tmp.string());
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        fail(error, "cannot write " + tmp.string());
        ::unlink(tmp.c_str());
        return false;
    }
    if (interruptFlag()) {
        if (error) *error = "interrupted before the rename";
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        fail(error, "cannot replace " + path.string());
        ::unlink(tmp.c_str());
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path, std::string* error,
                                            std::size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(error, "cannot open " + path.string());
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(error, "cannot read " + path.string());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        if (static_cast<std::size_t>(n) > maxBytes - content.size()) {
            if (error) *error = "it is larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

void AtomicFile::setInterruptBeforeRename(bool interrupt) {
    interruptFlag() = interrupt;
}

} // namespace platform
