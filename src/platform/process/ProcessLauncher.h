#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The first executable called `name` on PATH (or `name` itself when it holds a slash); none when absent.
std::optional<std::string> findExecutable(const std::string& name);

// Starts `program` with exactly these arguments (argv[1..]) through fork and exec, never through a
// shell, and does not wait for it; the child is detached so it leaves no zombie. False when the program
// could not be started.
bool launchDetached(const std::string& program, const std::vector<std::string>& args);

} // namespace platform
