/*
 * Finds programs on PATH and starts them detached through two forks. The middle process exits at
 * once, so the program is adopted by the system and the caller has only the short-lived middle
 * process to reap. A pipe that closes on exec tells the caller whether the program really started.
 */
#include "platform/process/ProcessLauncher.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

std::optional<std::string> findExecutable(const std::string& name) {
    if (name.empty()) return std::nullopt;
    // Directories can pass the X_OK test too, hence the check for a regular file.
    auto runnable = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
    };
    if (name.find('/') != std::string::npos)
        return runnable(name) ? std::optional<std::string>(name) : std::nullopt;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // Empty entries are skipped: "/a::/b" tries /a and /b, not the current directory.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty()) {
            std::string candidate = dir + "/" + name;
            if (runnable(candidate)) return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

bool launchDetached(const std::string& program, const std::vector<std::string>& args) {
    const auto resolved = findExecutable(program);
    if (!resolved) return false;
    // Everything the child needs is prepared before the fork: after it only async-signal-safe calls.
    std::vector<std::string> strings;
    strings.reserve(args.size() + 1);
    strings.push_back(*resolved);
    strings.insert(strings.end(), args.begin(), args.end());
    // These pointers lead into `strings`, which must not change from here on.
    std::vector<char*> argv;
    for (auto& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    const char* file = strings.front().c_str();

    // The grandchild reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        ::close(report[0]);
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execv(file, argv.data());
            // Saved at once, before another call can overwrite errno.
            const int err = errno;
            [[maybe_unused]] auto n = ::write(report[1], &err, sizeof err);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    // A signal may interrupt the wait, so it is repeated until the middle process is reaped.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t got;
    // Blocks until the last write end closes, by exec or by exit. The parent's own write end had
    // to be closed first, or end of file would never come.
    do {
        got = ::read(report[0], &err, sizeof err);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    // Both checks are needed: a failed second fork also leaves the pipe empty but exits with 1,
    // while a failed exec leaves the status 0 but sends errno.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

} // namespace platform
