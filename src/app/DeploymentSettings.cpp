/*
 * Fills the web-analytics settings from two environment variables; an unset variable gives an
 * empty string, just like an empty one.
 */
#include "app/DeploymentSettings.h"

#include <cstdlib>

namespace app {

namespace {
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

DeploymentSettings DeploymentSettings::fromEnvironment() {
    return {env("TARNOVEL_ANALYTICS_PROPERTY"), env("TARNOVEL_ANALYTICS_SITE")};
}

} // namespace app
