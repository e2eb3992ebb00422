/*
 * Turns game events into page paths and reports them to the web-analytics client and the native
 * extensions. The specific tracking methods first send their own events, where they have any, and
 * then go through `trackPageView`, which adds the player's name. `init` has to come first, as it
 * opens the gate `_inited` that each tracking method checks.
 */
#include "zentho/facades/AnalyticsFacade.h"

#include "platform/analytics/WebAnalyticsClient.h"
#include "zentho/facades/LocalNotificationEvent.h"
#include "zentho/facades/NativeExtensions.h"

namespace zentho::facades {

namespace {
std::unique_ptr<AnalyticsFacade>& slot() {
    static std::unique_ptr<AnalyticsFacade> instance;
    return instance;
}
} // namespace

AnalyticsFacade& AnalyticsFacade::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<AnalyticsFacade>();
    return *s;
}

void AnalyticsFacade::reset() {
    slot().reset();
}

// Defined here, where `WebAnalyticsClient` is a complete type, because `unique_ptr` needs that to
// delete it.
AnalyticsFacade::AnalyticsFacade() = default;
AnalyticsFacade::~AnalyticsFacade() = default;

void AnalyticsFacade::init(const std::string& propertyId, const std::string& siteAddress) {
    // A client set before `init` keeps the web client from being created at all.
    if (!_client)
        _web = std::make_unique<platform::WebAnalyticsClient>(
            platform::WebAnalyticsClient::deploymentConfig(propertyId, siteAddress));
    _inited = true;
}

void AnalyticsFacade::trackPageView(const std::string& page) {
    if (!_inited) return;
    const std::string path = "/" + _playerName + "/" + page;
    if (_client)
        _client(path);
    else if (_web)
        _web->pageView(path);
    if (auto* ads = NativeExtensions::adNetwork()) ads->logEvent(path);
}

void AnalyticsFacade::trackTutorialStep(const std::string& type, const std::string& step) {
    // The check in `trackPageView` would come too late, after the social network had been told.
    // For type "intro", step "2" and the default name, the path becomes
    // "/player/tutorial/intro/2".
    if (!_inited) return;
    if (_web) _web->event("completedTutorial", {type, step, "yes"});
    if (auto* social = NativeExtensions::socialNetwork()) social->logCompletedTutorial(type, step, true);
    trackPageView("tutorial/" + type + "/" + step);
}

void AnalyticsFacade::trackProvinceConquered(const std::string& text) {
    if (!_inited) return;
    if (_web) _web->event("achievedLevel", {text});
    if (auto* social = NativeExtensions::socialNetwork()) social->logAchievedLevel(text);
    trackPageView("wonBattle/" + text);
}

void AnalyticsFacade::trackLocalNotification(const LocalNotificationEvent& event) {
    if (!_inited) return;
    trackPageView("localNotification/resumeFrom/" + event.idText());
}

} // namespace zentho::facades
