#pragma once

namespace app {

// Global constants of the game.
struct DEF {
    // The logical stage; every screen places its content in these coordinates.
    static constexpr int SCREEN_WIDTH = 800;
    static constexpr int SCREEN_HEIGHT = 480;
    // The size the interface was drawn for.
    static constexpr int NATIVE_WIDTH = 800;
    static constexpr int NATIVE_HEIGHT = 480;

    static constexpr const char* GAME_ID = "Tarnovel";
    static constexpr const char* APPLICATION_ID = "com.zentho.Tarnovel";
    static constexpr const char* TITLE = "Tarnovel";
    static constexpr const char* VERSION = "1.0.10";
    static constexpr int FRAMES_PER_SECOND = 60;
};

} // namespace app
