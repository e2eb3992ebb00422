// CPU time of one frame of a static screen: the difficulty dialog, faded in and waiting for a tap.
// The game runs to frame 300 and to frame 900 on fresh data folders (the dialog is whole from about
// frame 95 on); the difference of the two runs' CPU time over the 600 frames between is the cost of
// a frame in which nothing changes. --window draws in a real window on $DISPLAY with the GPU
// renderer (60 frames a second, so a run takes 15 s); headless by default.
//   bench_static_frame [--window] [path/to/tarnovel] [pairs]
#include "ChildRun.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kShort = 300;
constexpr int kLong = 900;
constexpr double kGoalMs = 2;

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const auto args = bench::readGameArgs(argc, argv, 3);
    if (!args) return 2;
    const std::string& game = args->game;
    const bool window = args->window;
    const int pairs = args->count;
    const fs::path dataDir =
        fs::temp_directory_path() / ("tarnovel-bench-static-" + std::to_string(getpid()));
    auto cpuOf = [&](int frames) -> double {
        fs::remove_all(dataDir);
        std::vector<std::string> args = {game, "--frames", std::to_string(frames), "--data-dir",
                                         dataDir.string()};
        if (!window) args.insert(args.begin() + 1, "--headless");
        const auto run = bench::runChild(args);
        if (!run.exitedCleanly()) {
            std::fprintf(stderr, "a run of %d frames failed (status %d)\n", frames, run.status);
            std::exit(1);
        }
        return run.cpuMs;
    };
    std::vector<double> perFrame;
    for (int i = 0; i < pairs; ++i) {
        const double shortRun = cpuOf(kShort), longRun = cpuOf(kLong);
        perFrame.push_back((longRun - shortRun) / (kLong - kShort));
        std::printf("pair %d: %d frames %.0f ms CPU, %d frames %.0f ms CPU: %.3f ms a static frame\n", i + 1,
                    kShort, shortRun, kLong, longRun, perFrame.back());
    }
    fs::remove_all(dataDir);
    std::printf("%s static dialog: %.3f ms CPU a frame, median of %d (goal at most %.0f ms)\n",
                window ? "window" : "headless", bench::median(perFrame), pairs, kGoalMs);
    return 0;
}
