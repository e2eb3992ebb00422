#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class WebAnalyticsClient;
}

namespace zentho::facades {

class LocalNotificationEvent;

// Page views and the social network's app events. Until `init` every tracking call sends nothing.
class AnalyticsFacade {
public:
    // Receives every page path in place of the web-analytics client (tests and tools).
    using Client = std::function<void(const std::string& path)>;

    static AnalyticsFacade& get_instance();
    static void reset();

    AnalyticsFacade();
    ~AnalyticsFacade();

    // Starts the web-analytics client for the property and the site, then tracking is on.
    void init(const std::string& propertyId, const std::string& siteAddress);
    bool isInited() const { return _inited; }
    void set_playerName(const std::string& name) { _playerName = name; }
    const std::string& get_playerName() const { return _playerName; }
    void setClient(Client client) { _client = std::move(client); }

    // Sends "/" + player name + "/" + page as a page view, and as an event of the ad network.
    void trackPageView(const std::string& page);
    void trackTutorialStep(const std::string& type, const std::string& step);
    void trackProvinceConquered(const std::string& text);
    void trackLocalNotification(const LocalNotificationEvent& event);

    const platform::WebAnalyticsClient* webClient() const { return _web.get(); }

private:
    std::string _playerName = "player";
    bool _inited = false;
    Client _client;
    std::unique_ptr<platform::WebAnalyticsClient> _web;
};

} // namespace zentho::facades
