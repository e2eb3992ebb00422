/*
 * Writes timestamped lines to a local log and turns page views into JSON bodies for a transport.
 * The constructor decides once whether anything is sent: without a transport, a page view ends
 * after its log line. The default transport hands bodies to an owned poster, whose failures
 * surface at a later page view and whose pending posts `flush` waits for. Events share the log but
 * do not touch the transport.
 */
#include "platform/analytics/WebAnalyticsClient.h"

#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"
#include "platform/net/HttpPoster.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace platform {

// An unset variable leaves `endpoint` empty, and the constructor then sets up no transport.
WebAnalyticsClient::Config WebAnalyticsClient::deploymentConfig(const std::string& propertyId,
                                                                const std::string& siteAddress) {
    Config config;
    config.propertyId = propertyId;
    config.siteAddress = siteAddress;
    if (const char* env = std::getenv("TARNOVEL_ANALYTICS_ENDPOINT"); env) config.endpoint = env;
    config.logFile = UserDataDir::get() / "analytics.log";
    return config;
}

WebAnalyticsClient::WebAnalyticsClient(Config config, Transport transport) : _config(std::move(config)) {
    // Both values are needed: with a property id but no endpoint, even a transport passed in is
    // ignored and `sendsToEndpoint` stays false.
    const bool remote = !_config.propertyId.empty() && !_config.endpoint.empty();
    if (!remote) return;
    if (transport) {
        _transport = std::move(transport);
    } else {
        _poster = std::make_unique<HttpPoster>(_config.endpoint, "application/json");
        // The raw pointer stays valid because `_poster` lives as long as the client, which cannot
        // be copied; `_transport`, declared after it, is destroyed first.
        _transport = [poster = _poster.get()](const std::string& body) { poster->post(body); };
    }
}

// Defined here because destroying the `unique_ptr` needs the complete HttpPoster, which the header
// only declares.
WebAnalyticsClient::~WebAnalyticsClient() = default;

// True at once without a poster, so bodies given to a custom transport are not waited for.
bool WebAnalyticsClient::flush(int timeoutMs) {
    return !_poster || _poster->flush(timeoutMs);
}

void WebAnalyticsClient::appendToLog(const std::string& line) {
    if (_config.logFile.empty()) return;
    // Whole seconds, rounded down: 12.9 is logged as 12.
    const long long now = toIntOr(std::floor(Services::clock().wallSeconds()), 0);
    std::ofstream log(_config.logFile, std::ios::app);
    if (log) {
        log << now << ' ' << line << '\n';
    } else if (!_logFailed) {
        // Never lowered again, so a log that cannot be opened is traced once per client rather
        // than for every line.
        _logFailed = true;
        trace("Cannot write the analytics log " + _config.logFile.string());
    }
}

void WebAnalyticsClient::event(const std::string& name, const std::vector<std::string>& values) {
    std::string line = "event " + name;
    for (const auto& v : values)
        line += " " + v;
    appendToLog(line);
}

void WebAnalyticsClient::pageView(const std::string& path) {
    const long long now = toIntOr(std::floor(Services::clock().wallSeconds()), 0);
    appendToLog("pageview " + path);
    if (!_transport) return;
    // Posts end after `pageView` has returned, so failures of earlier ones are collected and
    // traced here, before the next is sent.
    if (_poster) {
        if (int failed = _poster->takeFailures(); failed > 0)
            trace("Analytics: " + std::to_string(failed) + " page views could not be sent to " +
                  HttpPoster::traceableAddress(_config.endpoint));
    }
    nlohmann::ordered_json body = {{"property", _config.propertyId},
                                   {"site", _config.siteAddress},
                                   {"type", "pageview"},
                                   {"path", path},
                                   {"time", now}};
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw on them. The indent of -1 keeps the body on one line.
    _transport(body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace platform
