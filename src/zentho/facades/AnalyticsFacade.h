#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zentho::facades {

// Page views for the web-analytics client. Until `init` every tracking call sends nothing.
// The platform layer plugs the real client in through `setClient`; without one, views are traced.
class AnalyticsFacade {
public:
    using Client = std::function<void(const std::string& path)>;

    static AnalyticsFacade& get_instance();
    static void reset();

    void init(const std::string& propertyId, const std::string& siteAddress);
    bool isInited() const { return _inited; }
    void set_playerName(const std::string& name) { _playerName = name; }
    const std::string& get_playerName() const { return _playerName; }
    void setClient(Client client) { _client = std::move(client); }

    // Sends "/" + player name + "/" + page.
    void trackPageView(const std::string& page);

private:
    std::string _playerName = "player";
    bool _inited = false;
    Client _client;
};

} // namespace zentho::facades
