/*
 * Gives each tutorial test an initialised TutorialManager with fresh singletons around it. A step
 * travels from send() over the event bus to the manager, which reports an entered step as a page
 * view to the client set in SetUp and to RecordingSocialNetwork; tests then read pages, reported
 * and calls. Since these managers are process-wide, SetUp and TearDown must stay paired, and
 * restartWorld() runs the pair again in mid-test. The tutorial is not started here: a test calls
 * start() itself.
 */
#pragma once

// The tutorial on the hand-driven clock with a saved game in a temporary folder, recording what
// reaches analytics (page views and the social network's tutorial events) and the stored record.

#include "../../support/TempDir.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/settings/StaticSettings.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "currentGame/tutorial/TutorialStepEvent.h"
#include "currentGame/tutorial/TutorialView.h"
#include "platform/Services.h"
#include "platform/UserDataDir.h"
#include "platform/tween/Tweener.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/facades/NativeExtensions.h"
#include "zentho/gamestate/GameStateManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Takes the network's place and keeps only the completed-tutorial reports; the other calls do
// nothing, and login and image sharing are declined.
struct RecordingSocialNetwork final : zentho::facades::SocialNetwork {
    bool supportsLogin() const override { return false; }
    void initLogin(const std::string&, const std::string&) override {}
    bool supportsImageSharing() const override { return false; }
    void shareImage(const platform::DisplayObject&, int, int, const std::string&,
                    const std::string&) override {}
    // One entry reads, for example, "tutorial|TutorialStepEvent::STEP_END|yes".
    void logCompletedTutorial(const std::string& type, const std::string& id, bool success) override {
        calls.push_back(type + "|" + id + "|" + (success ? "yes" : "no"));
    }
    void logAchievedLevel(const std::string&) override {}
    std::vector<std::string> calls;
};

class TutorialFixture : public ::testing::Test {
protected:
    static constexpr const char* STEP_PAGE = "/player/tutorial/tutorial/";
    static constexpr const char* STEP_PREFIX = "TutorialStepEvent::";

    void SetUp() override {
        platform::Services::setClock(clock);
        // The folder is redirected before the game state is set up, to keep a real saved game out
        // of the tests.
        platform::UserDataDir::setOverride(dir.path());
        zentho::gamestate::GameStateManager::resetInstance();
        zentho::gamestate::GameStateManager::get_instance().init(
            std::make_shared<currentGame::gamestate::GameState>());
        zentho::facades::NativeExtensions::setSocialNetwork(social);
        auto& analytics = zentho::facades::AnalyticsFacade::get_instance();
        analytics.init("test", "test");
        analytics.setClient([this](const std::string& page) {
            pages.push_back(page);
            const std::string prefix = std::string(STEP_PAGE) + STEP_PREFIX;
            // rfind with position 0 is a starts-with test. The page
            // "/player/tutorial/tutorial/TutorialStepEvent::STEP_INTRO" goes into pages whole and
            // into reported as "STEP_INTRO"; a page without the prefix goes into pages only.
            if (page.rfind(prefix, 0) == 0) reported.push_back(page.substr(prefix.size()));
        });
        tutorial().init(root);
    }
    void TearDown() override {
        currentGame::tutorial::TutorialManager::reset();
        currentGame::events::MainEventDispatcher::reset();
        platform::Tweener::reset();
        // Starting the tutorial switches computer attacks off and ending it doesn't switch them
        // on, so without this the next test would begin with them off.
        currentGame::settings::StaticSettings::reset();
        zentho::facades::AnalyticsFacade::reset();
        zentho::facades::NativeExtensions::reset();
        zentho::gamestate::GameStateManager::resetInstance();
        platform::UserDataDir::clearOverride();
        platform::Services::reset();
    }

    // Everything back to a first start, for tables whose rows each need a fresh tutorial.
    void restartWorld() {
        TearDown();
        pages.clear();
        reported.clear();
        social->calls.clear();
        // A new root, so a view still hanging on the old one isn't counted among its children.
        root = std::make_shared<platform::Sprite>();
        SetUp();
    }
    static void send(const std::string& step) { currentGame::tutorial::TutorialStepEvent::send(step); }
    // Runs the tweens and delayed calls as the frame loop would, in frames of 1/60 s.
    void advance(double seconds) {
        // Whole frames only: 0.5 s makes 30, and a remainder counts as one more frame. The tiny
        // threshold keeps the rounding error of repeated subtraction from adding another.
        for (double left = seconds; left > 1e-9; left -= 1.0 / 60) {
            clock->advanceMs(1000.0 / 60);
            platform::Tweener::instance().advanceTime(1.0 / 60);
        }
    }
    // The saved record's "onGoingTutorial" as the store holds it; none when the key is missing.
    std::optional<bool> storedOnGoing() const {
        const platform::Value* stored = zentho::gamestate::GameStateManager::get_instance().store().load();
        if (!stored) return std::nullopt;
        const platform::Fields* fields = nullptr;
        if (const auto* record = stored->asRecord()) fields = &record->fields;
        if (const auto* instance = stored->asInstance()) fields = &instance->fields;
        const platform::Value* flag = fields ? fields->find("onGoingTutorial") : nullptr;
        // Tests whether the value is a boolean at all, not whether it is true: a stored false gets
        // past and is returned, so callers can tell it from a missing key.
        if (!flag || !flag->asBool()) return std::nullopt;
        return *flag->asBool();
    }
    static currentGame::tutorial::TutorialManager& tutorial() {
        return currentGame::tutorial::TutorialManager::get_instance();
    }
    static std::string current() { return tutorial().get_currentStep().value_or("none"); }
    static std::string suspended() { return tutorial().get_suspendedState().value_or("none"); }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    TempDir dir;
    std::shared_ptr<RecordingSocialNetwork> social = std::make_shared<RecordingSocialNetwork>();
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::vector<std::string> pages;
    std::vector<std::string> reported; // the steps of the tutorial page views, without their prefix
};

} // namespace testsupport
