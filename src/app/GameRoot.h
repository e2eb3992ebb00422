#pragma once

#include "platform/FrameClock.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "zentho/Singleton.h"
#include "zentho/statelib/StateManager.h"

#include <memory>

namespace app {

// The root of the display tree. Its start-up sequence prepares the saved game, the first state and
// the services; then it drives the state machine once per frame.
class GameRoot : public platform::Sprite, public platform::FrameClient, public zentho::Singleton {
public:
    GameRoot();
    ~GameRoot() override;

    // The root the display framework made, while it exists.
    static std::shared_ptr<GameRoot> get_instance();

    // Runs once, when the framework reports the root created.
    void start(platform::Stage& stage, platform::FrameClock& frameClock);
    // Once per frame: update the state machine, then paint it. The time is not used.
    void advanceTime(double seconds) override;

    zentho::statelib::StateManager* get_stateManager() const { return _stateManager.get(); }

private:
    std::unique_ptr<zentho::statelib::StateManager> _stateManager;
};

} // namespace app
