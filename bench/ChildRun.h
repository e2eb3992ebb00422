// Runs the game binary as a child process for the whole-process benchmarks: its standard error is
// read line by line as it arrives, each line stamped with the time since the spawn, and the
// child's CPU time and peak resident memory come from the kernel when it ends.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct ChildRun {
    struct Line {
        double ms; // since the spawn
        std::string text;
    };
    double wallMs = 0;
    double cpuMs = 0;
    long peakKb = 0;
    int status = -1;
    std::vector<Line> lines;

    bool exitedCleanly() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    // The arrival time of the first line that contains `fragment`.
    std::optional<double> timeOf(const std::string& fragment) const {
        for (const auto& line : lines)
            if (line.text.find(fragment) != std::string::npos) return line.ms;
        return std::nullopt;
    }
};

inline ChildRun runChild(const std::vector<std::string>& args) {
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ChildRun run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    const auto start = std::chrono::steady_clock::now();
    auto sinceStart = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, copy[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        const double now = sinceStart();
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            run.lines.push_back({now, pending.substr(0, end)});
            pending.erase(0, end + 1);
        }
    }
    close(pipeFds[0]);
    rusage usage{};
    wait4(pid, &run.status, 0, &usage);
    run.wallMs = sinceStart();
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.peakKb = usage.ru_maxrss;
    return run;
}

// The command line of the game benchmarks: [--window] [path/to/tarnovel] [count].
struct GameArgs {
    bool window = false;
    std::string game;
    int count = 0;
};

// Null when the game is missing or --window has no display (said on stderr).
inline std::optional<GameArgs> readGameArgs(int argc, char** argv, int defaultCount) {
    namespace fs = std::filesystem;
    GameArgs out;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--window")
            out.window = true;
        else
            positional.push_back(a);
    }
    out.game = !positional.empty() ? positional[0]
                                   : (fs::absolute(fs::path(argv[0])).parent_path() / "tarnovel").string();
    out.count = positional.size() > 1 ? std::max(1, std::atoi(positional[1].c_str())) : defaultCount;
    if (!fs::exists(out.game)) {
        std::fprintf(stderr, "no game binary at %s\n", out.game.c_str());
        return std::nullopt;
    }
    if (out.window && !std::getenv("DISPLAY")) {
        std::fprintf(stderr, "--window needs a display (DISPLAY is not set; try Xvfb)\n");
        return std::nullopt;
    }
    return out;
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace bench
