#include "app/Main.h"
#include "platform/LaunchOptions.h"
#include "platform/UserDataDir.h"

#include <cstdio>

int main(int argc, char** argv) {
    auto options = platform::LaunchOptions::parse(argc, argv);
    if (options.help) {
        std::fputs(platform::LaunchOptions::usage(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "tarnovel: %s\n%s", options.error.c_str(), platform::LaunchOptions::usage());
        return 2;
    }
    if (!options.dataDir.empty()) platform::UserDataDir::setOverride(options.dataDir);
    app::Main game(std::move(options));
    return game.run();
}
