#include "zentho/facades/AnalyticsFacade.h"
#include "../../support/TempDir.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"
#include "platform/analytics/WebAnalyticsClient.h"
#include "zentho/facades/LocalNotificationEvent.h"
#include "zentho/facades/NativeExtensions.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zentho::facades;

namespace {

struct RecordingSocial final : SocialNetwork {
    bool supportsLogin() const override { return true; }
    void initLogin(const std::string& id, const std::string& second) override {
        calls.push_back("login " + id + second);
    }
    bool supportsImageSharing() const override { return false; }
    void shareImage(const platform::DisplayObject&, int, int, const std::string&,
                    const std::string&) override {}
    void logCompletedTutorial(const std::string& type, const std::string& id, bool success) override {
        calls.push_back("tutorial " + type + " " + id + (success ? " yes" : " no"));
    }
    void logAchievedLevel(const std::string& level) override { calls.push_back("level " + level); }
    std::vector<std::string> calls;
};

struct RecordingAds final : AdNetwork {
    void showInterstitial(const std::string&) override {}
    void showRewardedAd(const std::string&, std::function<void()>, std::function<void()>,
                        std::function<void()>) override {}
    void logEvent(const std::string& name) override { events.push_back(name); }
    std::vector<std::string> events;
};

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct AnalyticsFacadeTest : ::testing::Test {
    void SetUp() override {
        platform::UserDataDir::setOverride(dir);
        platform::Services::setClock(std::make_shared<platform::ManualClock>(1'700'000'000.0));
        AnalyticsFacade::reset();
        NativeExtensions::reset();
        AnalyticsFacade::get_instance().setClient([this](const std::string& p) { paths.push_back(p); });
    }
    void TearDown() override {
        AnalyticsFacade::reset();
        NativeExtensions::reset();
        platform::UserDataDir::clearOverride();
        platform::Services::reset();
    }
    AnalyticsFacade& facade() { return AnalyticsFacade::get_instance(); }
    testsupport::TempDir temp;
    const std::filesystem::path dir = temp.path();
    std::vector<std::string> paths;
};

} // namespace

TEST_F(AnalyticsFacadeTest, NothingGoesOutBeforeInit) {
    auto social = std::make_shared<RecordingSocial>();
    NativeExtensions::setSocialNetwork(social);
    facade().trackPageView("init");
    facade().trackTutorialStep("tutorial", "TutorialStepEvent::STEP_INTRO");
    facade().trackProvinceConquered("Hill(P2)");
    EXPECT_TRUE(paths.empty());
    EXPECT_TRUE(social->calls.empty());

    facade().init("XX-00000000-0", "example.invalid");
    facade().trackPageView("init");
    facade().set_playerName("newPlayer");
    facade().trackPageView("chooseDifficulty/DIFFICULT_EASY");
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/player/init", "/newPlayer/chooseDifficulty/DIFFICULT_EASY"}));
}

TEST_F(AnalyticsFacadeTest, CompositePagesAndTheirAppEvents) {
    auto social = std::make_shared<RecordingSocial>();
    auto ads = std::make_shared<RecordingAds>();
    NativeExtensions::setSocialNetwork(social);
    NativeExtensions::setAdNetwork(ads);
    facade().init("", "");
    facade().trackTutorialStep("tutorial", "TutorialStepEvent::STEP_INTRO");
    facade().trackProvinceConquered("Hill(P2)");
    facade().trackLocalNotification(
        LocalNotificationEvent(LocalNotificationEvent::RESUMED_FROM_LOCAL_NOTIFICATION,
                               nlohmann::ordered_json{{"id", "WEEK_REMINDER"}}));
    facade().trackLocalNotification(
        LocalNotificationEvent(LocalNotificationEvent::RESUMED_FROM_LOCAL_NOTIFICATION, std::nullopt));
    const std::vector<std::string> expected{
        "/player/tutorial/tutorial/TutorialStepEvent::STEP_INTRO", "/player/wonBattle/Hill(P2)",
        "/player/localNotification/resumeFrom/WEEK_REMINDER", "/player/localNotification/resumeFrom/null"};
    EXPECT_EQ(paths, expected);
    EXPECT_EQ(ads->events, expected);
    EXPECT_EQ(social->calls, (std::vector<std::string>{"tutorial tutorial TutorialStepEvent::STEP_INTRO yes",
                                                       "level Hill(P2)"}));
}

TEST_F(AnalyticsFacadeTest, OnTheDesktopPageViewsAndAppEventsGoToTheLocalLogOnly) {
    AnalyticsFacade::reset(); // the real client this time
    facade().init("", "example.invalid");
    ASSERT_NE(facade().webClient(), nullptr);
    EXPECT_FALSE(facade().webClient()->sendsToEndpoint());
    facade().trackProvinceConquered("Hill(P2)");
    facade().trackPageView("ShareButton");
    EXPECT_EQ(readAll(dir / "analytics.log"), "1700000000 event achievedLevel Hill(P2)\n"
                                              "1700000000 pageview /player/wonBattle/Hill(P2)\n"
                                              "1700000000 pageview /player/ShareButton\n");
}

TEST(WebAnalyticsClient, PostsOnlyWithAPropertyAndAnEndpoint) {
    struct Case {
        std::string property, endpoint;
        bool posts;
    };
    for (const Case& c : {Case{"", "http://127.0.0.1:9/", false}, Case{"XX-00000000-0", "", false},
                          Case{"XX-00000000-0", "http://127.0.0.1:9/", true}}) {
        std::vector<std::string> bodies;
        platform::WebAnalyticsClient client({c.property, "example.invalid", c.endpoint, {}},
                                            [&](const std::string& b) { bodies.push_back(b); });
        client.pageView("/player/init");
        ASSERT_EQ(bodies.size(), c.posts ? 1u : 0u) << c.property << " " << c.endpoint;
        if (!c.posts) continue;
        auto body = nlohmann::json::parse(bodies[0]);
        EXPECT_EQ(body["property"], c.property);
        EXPECT_EQ(body["site"], "example.invalid");
        EXPECT_EQ(body["type"], "pageview");
        EXPECT_EQ(body["path"], "/player/init");
    }
}

TEST(WebAnalyticsClient, AFailedPostIsTracedWithoutTheEndpointsKeys) {
    // Port 1 on the loopback refuses at once.
    platform::WebAnalyticsClient client(
        {"XX-00000000-0", "example.invalid", "http://user:s3cret@127.0.0.1:1/collect?key=s3cret", {}});
    ASSERT_TRUE(client.sendsToEndpoint());
    client.pageView("/player/init");
    ASSERT_TRUE(client.flush(10000));
    platform::TraceCapture traces;
    client.pageView("/player/ShareButton");
    EXPECT_TRUE(traces.contains("1 page views could not be sent to http://127.0.0.1:1"));
    for (const auto& line : traces.lines())
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    client.flush(10000);
}
