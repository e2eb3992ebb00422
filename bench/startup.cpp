// Time from process start to the first frame on which the difficulty dialog is fully faded in, as
// a new player starts the game on a fresh data folder. The game traces each state that becomes
// current; the lines are stamped as they arrive, which splits the time into the boot state's wait,
// the dialog's fade and the rest (the game's own work). Headless by default (the headless clock
// steps 1/60 s a frame, so the waits cost little wall time there); --window opens a real window on
// $DISPLAY with the GPU renderer. Prints each run and the medians, beside the goals.
//   bench_startup [--window] [path/to/tarnovel] [runs]
#include "ChildRun.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr double kWindowGoalMs = 1650;
constexpr double kHeadlessPeakGoalMiB = 80;

struct Figures {
    double opaqueMs = 0, bootMs = 0, fadeMs = 0, restMs = 0, processMs = 0, cpuMs = 0, peakMiB = 0;
};

// A line "... after frame N, begun at A ms, at B ms": its arrival and the two program-clock times.
struct Stamp {
    double arrivalMs = 0, begunMs = 0, atMs = 0;
};

std::optional<Stamp> stampOf(const bench::ChildRun& run, const std::string& fragment) {
    for (const auto& line : run.lines) {
        if (line.text.find(fragment) == std::string::npos) continue;
        const auto begun = line.text.find(", begun at ");
        Stamp s{line.ms};
        if (begun == std::string::npos ||
            std::sscanf(line.text.c_str() + begun, ", begun at %lf ms, at %lf ms", &s.begunMs, &s.atMs) != 2)
            return std::nullopt;
        return s;
    }
    return std::nullopt;
}

bool measure(const std::string& game, bool window, const std::filesystem::path& dataDir, Figures& out) {
    std::filesystem::remove_all(dataDir);
    std::vector<std::string> args = {
        game,   "--until-shown", "StateSelectDifficulty", "--trace-states", "--frames",
        "1200", "--data-dir",    dataDir.string()};
    if (!window) args.insert(args.begin() + 1, "--headless");
    const bench::ChildRun run = bench::runChild(args);
    const auto boot = stampOf(run, "State StateBoot is current");
    const auto assets = stampOf(run, "State StateInitAssets is current");
    const auto dialog = stampOf(run, "State StateSelectDifficulty is current");
    const auto ended = stampOf(run, "The run ended after");
    if (!run.exitedCleanly() || !boot || !assets || !dialog || !ended) {
        std::fprintf(stderr, "the run did not reach the faded-in dialog (status %d)\n", run.status);
        for (const auto& line : run.lines)
            std::fprintf(stderr, "  %s\n", line.text.c_str());
        return false;
    }
    // The boot state starts with the root ("frame 0"); it leaves in the frame that begins once its
    // wait is over.
    out.opaqueMs = ended->arrivalMs;
    out.bootMs = assets->begunMs - boot->atMs;
    out.fadeMs = ended->atMs - dialog->atMs;
    out.restMs = out.opaqueMs - out.bootMs - out.fadeMs;
    out.processMs = run.wallMs;
    out.cpuMs = run.cpuMs;
    out.peakMiB = run.peakKb / 1024.0;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const auto args = bench::readGameArgs(argc, argv, 5);
    if (!args) return 2;
    const std::string& game = args->game;
    const bool window = args->window;
    const int runs = args->count;
    const fs::path dataDir =
        fs::temp_directory_path() / ("tarnovel-bench-startup-" + std::to_string(getpid()));
    std::vector<Figures> all;
    for (int i = 0; i < runs; ++i) {
        Figures f;
        if (!measure(game, window, dataDir, f)) {
            fs::remove_all(dataDir);
            return 1;
        }
        std::printf("run %d: dialog faded in at %.0f ms (boot wait %.0f, fade %.0f, the rest %.0f); process "
                    "%.0f ms, CPU %.0f ms, peak %.1f MiB\n",
                    i + 1, f.opaqueMs, f.bootMs, f.fadeMs, f.restMs, f.processMs, f.cpuMs, f.peakMiB);
        all.push_back(f);
    }
    fs::remove_all(dataDir);
    auto med = [&](double Figures::*field) {
        std::vector<double> v;
        for (const auto& f : all)
            v.push_back(f.*field);
        return bench::median(v);
    };
    std::printf("%s start-up, median of %d: dialog faded in at %.0f ms", window ? "window" : "headless", runs,
                med(&Figures::opaqueMs));
    if (window) std::printf(" (goal at most %.0f ms)", kWindowGoalMs);
    std::printf("; boot wait %.0f ms, fade %.0f ms, the rest %.0f ms\n", med(&Figures::bootMs),
                med(&Figures::fadeMs), med(&Figures::restMs));
    std::printf("peak memory %.1f MiB", med(&Figures::peakMiB));
    if (!window) std::printf(" (goal at most %.0f MiB)", kHeadlessPeakGoalMiB);
    std::printf("; CPU %.0f ms; whole process %.0f ms\n", med(&Figures::cpuMs), med(&Figures::processMs));
    return 0;
}
