#pragma once

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Runs `body` in a forked copy of the test process and gives its exit status (its return value,
// or 128 + the signal that ended it). The copy ends with _exit: no test framework teardown runs there.
// Fork only while the test process runs no threads of its own that the body needs.
inline pid_t startChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    return pid;
}

inline int waitChild(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

inline int runInChild(const std::function<int()>& body) {
    return waitChild(startChild(body));
}

// In a child: files may grow to `bytes` at most, as on a disk that is full past that size. Writes
// beyond it fail (EFBIG) instead of raising SIGXFSZ.
inline void limitFileSize(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace testsupport
