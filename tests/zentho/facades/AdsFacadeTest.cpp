#include "zentho/facades/AdsFacade.h"
#include "platform/Services.h"
#include "zentho/facades/NativeExtensions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zentho::facades;

namespace {

struct RecordingAds final : AdNetwork {
    void showInterstitial(const std::string& placement) override { interstitials.push_back(placement); }
    void showRewardedAd(const std::string& placement, std::function<void()> granted, std::function<void()>,
                        std::function<void()>) override {
        rewarded.push_back(placement);
        granted();
    }
    void logEvent(const std::string& name) override { events.push_back(name); }
    std::vector<std::string> interstitials, rewarded, events;
};

struct AdsFacadeTest : ::testing::Test {
    void SetUp() override {
        clock = std::make_shared<platform::ManualClock>(1'700'000'000.0, 0.0);
        platform::Services::setClock(clock);
        AdsFacade::reset();
        NativeExtensions::reset();
    }
    void TearDown() override {
        AdsFacade::reset();
        NativeExtensions::reset();
        platform::Services::reset();
    }
    // Asks at each second of `times` and gives the answers.
    std::vector<bool> ask(std::initializer_list<double> times) {
        std::vector<bool> answers;
        for (double s : times) {
            clock->setProgramMs(s * 1000);
            answers.push_back(AdsFacade::get_instance().shouldShowInterstitial());
        }
        return answers;
    }
    std::shared_ptr<platform::ManualClock> clock;
};

} // namespace

TEST_F(AdsFacadeTest, ThrottleWithTheStartUpConfiguration) {
    struct Case {
        std::initializer_list<double> times;
        std::vector<bool> expected;
    };
    const Case cases[] = {
        {{0, 1}, {false, true}},
        // A refused request still counts towards the next display.
        {{0, 1, 31, 62}, {false, true, false, true}},
        {{0, 1, 62, 63}, {false, true, false, true}},
        // Exactly 60 s after a display is enough.
        {{0, 1, 2, 61}, {false, true, false, true}},
    };
    for (const auto& c : cases) {
        AdsFacade::reset();
        AdsFacade::get_instance().config(60, 2);
        EXPECT_EQ(ask(c.times), c.expected);
    }
}

TEST_F(AdsFacadeTest, DefaultConfigLetsTheFirstRequestThroughAtProgramStart) {
    AdsFacade::get_instance().config();
    EXPECT_EQ(ask({0, 30, 59.999, 60}), (std::vector<bool>{true, false, false, true}));
}

TEST_F(AdsFacadeTest, BannerRequestsRunTheThrottleAndShowNothing) {
    auto ads = std::make_shared<RecordingAds>();
    NativeExtensions::setAdNetwork(ads);
    auto& facade = AdsFacade::get_instance();
    facade.config(60, 0);
    clock->setProgramMs(5000);
    facade.showInterstitial(AdType::BANNER_NETWORK);
    EXPECT_TRUE(ads->interstitials.empty());
    EXPECT_EQ(facade.lastTimeInterstitial(), 5000);
    EXPECT_EQ(facade.displayCallsCounter(), 0);

    clock->setProgramMs(65000);
    facade.showInterstitial(AdType::VIDEO_NETWORK);
    EXPECT_EQ(ads->interstitials, (std::vector<std::string>{"DEFAULT"}));

    int granted = 0;
    facade.showRewardedAd(AdType::BANNER_NETWORK, [&] { ++granted; }, {}, {});
    facade.showRewardedAd(AdType::VIDEO_NETWORK, [&] { ++granted; }, {}, {});
    EXPECT_EQ(ads->rewarded, (std::vector<std::string>{"HELPER"}));
    EXPECT_EQ(granted, 1);
}

TEST_F(AdsFacadeTest, WithoutTheAdNetworkNothingIsShownOrCalledBack) {
    auto& facade = AdsFacade::get_instance();
    facade.config();
    facade.showInterstitial(AdType::VIDEO_NETWORK);
    EXPECT_EQ(facade.lastTimeInterstitial(), 0); // the throttle still ran
    bool called = false;
    facade.showRewardedAd(
        AdType::VIDEO_NETWORK, [&] { called = true; }, [&] { called = true; }, [&] { called = true; });
    EXPECT_FALSE(called);
}
