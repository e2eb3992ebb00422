#pragma once

namespace platform {

// Key codes of the window's key events: the classic codes of desktop keyboards (arrows 37 to 40,
// letters by their capital, digits by their character), which the game's key handlers are written
// against and which need no SDL header.
struct KeyCode {
    static constexpr int NONE = 0;
    static constexpr int BACKSPACE = 8;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int ESCAPE = 27;
    static constexpr int SPACE = 32;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int A = 65;
    static constexpr int D = 68;
    static constexpr int S = 83;
    static constexpr int W = 87;
};

// The key code of an SDL key symbol; NONE for keys the game has no code for, so that no other key
// (an apostrophe is SDL's 39) passes for an arrow.
int keyCodeFromSdl(int sdlKey);

} // namespace platform
