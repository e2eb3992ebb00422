#pragma once

namespace currentGame::gameController {

// The global pause flag: the campaign does no work in a frame while it is set.
class GameController {
public:
    static GameController& get_instance();
    static void reset();

    bool get_paused() const { return _paused; }
    bool set_paused(bool paused) {
        _paused = paused;
        return _paused;
    }

private:
    bool _paused = false;
};

} // namespace currentGame::gameController
