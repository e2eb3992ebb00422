#pragma once

#include <string>

namespace app {

// Settings of a deployment, read from the environment: the web-analytics property and site.
// (The crash-report endpoint comes with the command line, see platform::LaunchOptions.)
struct DeploymentSettings {
    std::string analyticsPropertyId;
    std::string analyticsSiteAddress;

    static DeploymentSettings fromEnvironment();
};

} // namespace app
