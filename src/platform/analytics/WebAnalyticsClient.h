#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class HttpPoster;

// The game's web analytics: every page view is appended to a local log and, only when a property id
// and an endpoint are configured, also posted to the endpoint as a small JSON text.
class WebAnalyticsClient {
public:
    struct Config {
        std::string propertyId;
        std::string siteAddress;
        std::string endpoint;          // empty: nothing leaves the machine
        std::filesystem::path logFile; // empty: no local log
    };
    // Sends one body; the default posts it to the endpoint with libcurl off the game's thread.
    using Transport = std::function<void(const std::string& body)>;

    // The configuration of this deployment: the endpoint from TARNOVEL_ANALYTICS_ENDPOINT, the log
    // "analytics.log" in the user's data folder.
    static Config deploymentConfig(const std::string& propertyId, const std::string& siteAddress);

    explicit WebAnalyticsClient(Config config, Transport transport = {});
    ~WebAnalyticsClient();
    WebAnalyticsClient(const WebAnalyticsClient&) = delete;
    WebAnalyticsClient& operator=(const WebAnalyticsClient&) = delete;

    void pageView(const std::string& path);
    // An app event ("completedTutorial", "achievedLevel") with its values; kept in the local log only.
    void event(const std::string& name, const std::vector<std::string>& values);
    // Waits at most `timeoutMs` for the posts under way; true when none is left (or none was ever sent).
    bool flush(int timeoutMs);
    bool sendsToEndpoint() const { return static_cast<bool>(_transport); }
    const Config& config() const { return _config; }

private:
    void appendToLog(const std::string& line);

    Config _config;
    std::unique_ptr<HttpPoster> _poster;
    Transport _transport;
    bool _logFailed = false;
};

} // namespace platform
