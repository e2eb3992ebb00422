#pragma once

#include "platform/EventDispatcher.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"
#include "platform/tween/Tweener.h"

#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace currentGame::tutorial {

class TutorialView;

// Screen spots a step can highlight.
enum class TutorialCoordinate {
    EASY_DIFFICULTY,
    FIRST_CASTLE,
    SECOND_CASTLE,
    INFRASTRUCTURE_TAB,
    ROCK_MINE,
    FACTORY_TAB,
    TOWN,
    TRAIN_TAB,
    BUILD_PEASANT,
    ARMY_TAB,
    CLOSE_TABS,
    INFRASTRUCTURE_DETAIL_BUTTON,
    SHUFFLE,
    PLAY,
    CLOSE_BATTLE,
    ATTACK_DETAIL_BUTTON,
    MAIN_GATEWAY,
};

// One step of the tutorial.
struct TutorialStepRow {
    std::string text;
    bool visible = false;
    std::vector<std::string> next;
    bool shown = false; // closed off by a later step
    std::vector<std::string> invalidates;
    std::vector<std::string> ignore;
    std::vector<TutorialCoordinate> highlights;
};

// Guides a new game: follows the screens' step events on the bus, reports every step it enters,
// keeps a mark in the saved game while it runs and keeps computer members from attacking.
// Its view goes into the container given to `init` (the root, above every screen).
class TutorialManager {
public:
    static constexpr const char* LAST_STEP = "TutorialStepEvent::STEP_END";
    static constexpr const char* EVENT_FINISHED = "TutorialManager::EVENT_FINISHED";

    static TutorialManager& get_instance();
    static void reset();

    TutorialManager();
    ~TutorialManager();

    // Remembers the container for the view; the container outlives the tutorial's use of it.
    void init(const std::shared_ptr<platform::DisplayObjectContainer>& parent);
    std::shared_ptr<platform::DisplayObjectContainer> parent() const { return _parent.lock(); }

    void start();
    void stop();
    void onUnlock(platform::Event& event);
    // Takes its own copy: entering the last step clears the current one.
    void loadNextStep(std::string step);
    void updateView(const TutorialStepRow& row);
    void registerCoordinate(TutorialCoordinate coordinate, platform::Point point);

    bool get_started() const { return _started; }
    const std::optional<std::string>& get_currentStep() const { return _currentStep; }
    const std::optional<std::string>& get_suspendedState() const { return _suspendedState; }
    const TutorialStepRow* row(const std::string& step) const;
    const std::shared_ptr<TutorialView>& get_view() const { return _view; }

private:
    tsl::ordered_map<std::string, TutorialStepRow> _steps;
    std::optional<std::string> _currentStep;
    std::optional<std::string> _suspendedState;
    bool _started = false;
    std::map<TutorialCoordinate, platform::Point> _spotCoordinates;
    std::shared_ptr<TutorialView> _view;
    std::weak_ptr<TutorialView> _fadingView; // kept by its container until the fade ends
    std::weak_ptr<platform::DisplayObjectContainer> _parent;
    platform::Subscription _unlock;
    platform::TweenHandle _fade;
};

} // namespace currentGame::tutorial
