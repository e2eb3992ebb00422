/*
 * Turns the program's arguments into a LaunchOptions value in one pass from left to right. Options
 * that need a value take the argument after them. A bad or unknown argument leaves a message in
 * `error` and the pass goes on, so a caller has to look at `error` before relying on the other
 * fields. The environment is asked for the crash endpoint only after the pass.
 */
#include "platform/LaunchOptions.h"

#include "platform/Numbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {
// Frames are counted in an int: larger numbers are refused rather than wrapped.
constexpr long long kMostFrames = std::numeric_limits<int>::max();

// Splits at the first colon and the first comma after it: "30:400,240" is frame 30 at (400, 240).
// `tap` is written only on success.
bool parseTap(const std::string& text, ScriptedTap& tap) {
    const auto colon = text.find(':');
    const auto comma = text.find(',', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || comma == std::string::npos) return false;
    const auto frame = parseInt(text.substr(0, colon));
    const auto x = parseDouble(text.substr(colon + 1, comma - colon - 1));
    const auto y = parseDouble(text.substr(comma + 1));
    // parseDouble accepts "nan" and "inf", so the finite test keeps them out of the coordinates.
    // The frame's upper bound keeps the cast to int below from changing the number.
    if (!frame || !x || !y || *frame < 1 || *frame > kMostFrames || !std::isfinite(*x) || !std::isfinite(*y))
        return false;
    tap = {static_cast<int>(*frame), {*x, *y}};
    return true;
}
} // namespace

LaunchOptions LaunchOptions::parse(const std::vector<std::string>& args) {
    LaunchOptions o;
    // Keeps the first message only, so that a follow-up complaint does not hide the mistake that
    // led to it.
    auto fail = [&](const std::string& message) {
        if (o.error.empty()) o.error = message;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index on, so the value is not read again as an option. The next
        // argument is taken whatever it looks like, leading dashes included.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                fail("missing value after " + a);
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (auto v = value()) {
                const auto n = parseInt(*v);
                if (!n || *n < 1 || *n > kMostFrames)
                    fail("--frames needs a whole number from 1 to " + std::to_string(kMostFrames) +
                         ", not \"" + *v + "\"");
                else
                    o.frames = static_cast<int>(*n);
            }
        } else if (a == "--until-state") {
            if (auto v = value()) o.untilState = *v;
        } else if (a == "--until-shown") {
            if (auto v = value()) o.untilShown = *v;
        } else if (a == "--trace-states") {
            o.traceStates = true;
        } else if (a == "--trace-fps") {
            o.traceFps = true;
        } else if (a == "--tap") {
            if (auto v = value()) {
                ScriptedTap tap;
                if (parseTap(*v, tap))
                    o.taps.push_back(tap);
                else
                    fail("--tap needs FRAME:X,Y, not \"" + *v + "\"");
            }
        } else if (a == "--screenshot") {
            if (auto v = value()) o.screenshot = *v;
        } else if (a == "--data-dir") {
            if (auto v = value()) o.dataDir = *v;
        } else if (a == "--crash-endpoint") {
            if (auto v = value()) o.crashEndpoint = *v;
        } else {
            fail("unknown option \"" + a + "\"");
        }
    }
    // The command line wins over the environment; an empty value counts as not given.
    if (o.crashEndpoint.empty())
        if (const char* env = std::getenv("TARNOVEL_CRASH_ENDPOINT"); env) o.crashEndpoint = env;
    return o;
}

LaunchOptions LaunchOptions::parse(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return parse(args);
}

const char* LaunchOptions::usage() {
    return "usage: tarnovel [--headless] [--frames N] [--until-state NAME] [--until-shown NAME]\n"
           "                [--trace-states] [--trace-fps] [--tap FRAME:X,Y]... [--screenshot FILE.png]\n"
           "                [--data-dir DIR] [--crash-endpoint URL]\n";
}

} // namespace platform
