/*
 * Replaces files so that a reader finds either the old content or the whole new one. A write goes
 * to a uniquely named sibling file, is synced, then renamed over the target; the folder is synced
 * last so that the rename itself reaches the disk. Siblings left behind are recognised by their
 * names and removed separately. The sequence counter and the interrupt flag are atomics shared by
 * the process, so writes take no lock.
 */
#include "platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {
std::atomic<bool> interruptFlag{false};
// Shared by every thread of the process: with the process id it makes each temporary name unique.
std::atomic<unsigned long long> nextSequence{0};
// Names already taken (a stray file or folder) are passed over; past this many the write gives up.
constexpr int kNameAttempts = 64;

// Appends to the whole path, so the temporary file lies in the target's own folder and the rename
// stays within it. For save.json, process 12 and sequence 7 this gives save.json.tmp-12-7.
std::filesystem::path temporaryName(const std::filesystem::path& path, unsigned long long sequence) {
    auto tmp = path;
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(sequence);
    return tmp;
}

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Reads errno, so it must run before any close or unlink that could overwrite it. The constant
// false lets a caller return it directly.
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

// Best effort: a failure here is not reported, since the rename has already happened. An empty
// folder, from a bare file name, means the current one.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

// Only looks at the counter; a write takes its number with fetch_add, so a write in between moves
// this name on.
std::filesystem::path AtomicFile::temporaryPathFor(const std::filesystem::path& path) {
    return temporaryName(path, nextSequence.load());
}

bool AtomicFile::isTemporaryName(const std::string& fileName) {
    constexpr std::string_view legacy = ".json.tmp";
    if (fileName.size() > legacy.size() && fileName.ends_with(legacy)) return true;
    // "save.json.tmp-12-7" leaves "12-7", two runs of digits around the first dash. "12-7-3" fails
    // because "7-3" is not all digits, and a name that begins with the mark has no target name
    // before it.
    const auto mark = fileName.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0) return false;
    const std::string_view rest = std::string_view(fileName).substr(mark + 5);
    const auto dash = rest.find('-');
    return dash != std::string_view::npos && allDigits(rest.substr(0, dash)) &&
           allDigits(rest.substr(dash + 1));
}

int AtomicFile::removeTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        // symlink_status does not follow links, so a link with a matching name is kept.
        if (it->symlink_status(kindError).type() != std::filesystem::file_type::regular) continue;
        if (!isTemporaryName(it->path().filename().string())) continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

bool AtomicFile::write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    // Created exclusively: a name another writer (or anything else) holds is never truncated.
    std::filesystem::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        tmp = temporaryName(path, nextSequence.fetch_add(1));
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name is worth another try; any other error ends the write at once.
        if (fd < 0 && errno != EEXIST) return fail(error, "cannot create " + tmp.string());
    }
    if (fd < 0) {
        if (error) *error = "no free temporary name beside " + path.string();
        return false;
    }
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
    // Returns without unlinking, so the temporary file stays behind as it would after a killed
    // process.
    if (interruptFlag.load()) {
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
        // content never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100000
        // and 65536 bytes held, a chunk of 34465 is refused.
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
    interruptFlag = interrupt;
}

} // namespace platform
