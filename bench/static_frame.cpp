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
    bool window = false;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--window")
            window = true;
        else
            positional.push_back(a);
    }
    const std::string game = !positional.empty()
                                 ? positional[0]
                                 : (fs::absolute(fs::path(argv[0])).parent_path() / "tarnovel").string();
    const int pairs = positional.size() > 1 ? std::max(1, std::atoi(positional[1].c_str())) : 3;
    if (!fs::exists(game)) {
        std::fprintf(stderr, "no game binary at %s\n", game.c_str());
        return 2;
    }
    if (window && !std::getenv("DISPLAY")) {
        std::fprintf(stderr, "--window needs a display (DISPLAY is not set; try Xvfb)\n");
        return 2;
    }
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
