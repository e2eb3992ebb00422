// Time from process start to the first drawn frame of the difficulty dialog, as a new player starts
// the game: the game binary runs headless on a fresh data folder and stops once the dialog is
// current (the stop is checked after that frame is drawn). Prints each run's wall time and the
// child's peak resident memory.
//   bench_startup [path/to/tarnovel] [runs]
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
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double ms = 0;
    long peakKb = 0;
    int status = -1;
};

Run runOnce(const std::string& game, const std::filesystem::path& dataDir) {
    std::filesystem::remove_all(dataDir);
    std::vector<std::string> args = {game,       "--headless", "--until-state", "StateSelectDifficulty",
                                     "--frames", "1200",       "--data-dir",    dataDir.string()};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, game.c_str(), &quiet, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&quiet);
        return run;
    }
    rusage usage{};
    wait4(pid, &run.status, 0, &usage);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    posix_spawn_file_actions_destroy(&quiet);
    run.ms = spent.count();
    run.peakKb = usage.ru_maxrss;
    return run;
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const std::string game =
        argc > 1 ? argv[1] : (fs::absolute(fs::path(argv[0])).parent_path() / "tarnovel").string();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    if (!fs::exists(game)) {
        std::fprintf(stderr, "no game binary at %s\n", game.c_str());
        return 2;
    }
    const fs::path dataDir =
        fs::temp_directory_path() / ("tarnovel-bench-startup-" + std::to_string(getpid()));
    std::vector<Run> results;
    for (int i = 0; i < runs; ++i) {
        Run run = runOnce(game, dataDir);
        if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
            std::fprintf(stderr, "run %d did not reach the difficulty dialog (status %d)\n", i + 1,
                         run.status);
            fs::remove_all(dataDir);
            return 1;
        }
        std::printf("run %d: %.1f ms to the dialog's first frame, peak memory %.1f MiB\n", i + 1, run.ms,
                    run.peakKb / 1024.0);
        results.push_back(run);
    }
    fs::remove_all(dataDir);
    std::sort(results.begin(), results.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
    long peak = 0;
    for (const auto& r : results)
        peak = std::max(peak, r.peakKb);
    std::printf("start-up to the difficulty dialog: median %.1f ms, best %.1f ms over %d runs; peak memory "
                "%.1f MiB\n",
                results[results.size() / 2].ms, results.front().ms, runs, peak / 1024.0);
    return 0;
}
