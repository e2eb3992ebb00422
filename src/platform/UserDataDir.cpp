/*
 * Picks the data folder anew on each call and tries to create it, so a changed override takes
 * effect at the next get().
 */
#include "platform/UserDataDir.h"

#include "platform/Trace.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace platform {

namespace {
std::optional<std::filesystem::path>& overrideSlot() {
    static std::optional<std::filesystem::path> slot;
    return slot;
}

std::filesystem::path resolve() {
    if (overrideSlot()) return *overrideSlot();
    // Set but empty variables count as unset. This one is used as it stands, while
    // XDG_DATA_HOME=/data gives /data/tarnovel.
    if (const char* env = std::getenv("TARNOVEL_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tarnovel";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tarnovel";
    std::error_code ec;
    auto here = std::filesystem::current_path(ec); // a removed working folder must not throw
    return (ec ? std::filesystem::path(".") : here) / "tarnovel-data";
}
} // namespace

std::filesystem::path UserDataDir::get() {
    auto dir = resolve();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failure is only traced and the path is still returned, so callers must handle errors when
    // they open files there.
    if (ec) trace("Cannot create the data folder " + dir.string() + ": " + ec.message());
    return dir;
}

void UserDataDir::setOverride(const std::filesystem::path& dir) {
    // Even an empty path counts as an override until clearOverride.
    overrideSlot() = dir;
}

void UserDataDir::clearOverride() {
    overrideSlot().reset();
}

} // namespace platform
