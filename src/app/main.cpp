/*
 * Passes the command-line arguments, without the program name, to app::runFromCommandLine and
 * returns its result as the exit code.
 */
#include "app/CommandLine.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    return app::runFromCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
