/*
 * Runs a table of SDL key symbols through keyCodeFromSdl and compares each answer with the classic
 * code it must give, or with NONE.
 */
#include "platform/KeyCodes.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

using platform::KeyCode;

// SDL's own symbols for punctuation collide with the classic arrow codes (37 to 40), so only keys
// with a known code get one.
TEST(KeyCodes, SdlKeysMapToClassicCodesAndUnknownKeysToNone) {
    // SDL letters are lower-case characters, so SDLK_d is 100 and must come out as 68. The quote,
    // percent and left parenthesis are 39, 37 and 40 there; passed through unchanged they would
    // act as the right, left and down arrows.
    const struct {
        int sdl;
        int code;
    } cases[] = {{SDLK_LEFT, 37},
                 {SDLK_UP, 38},
                 {SDLK_RIGHT, 39},
                 {SDLK_DOWN, 40},
                 {SDLK_a, KeyCode::A},
                 {SDLK_d, 68},
                 {SDLK_s, 83},
                 {SDLK_w, KeyCode::W},
                 {SDLK_z, 90},
                 {SDLK_0, '0'},
                 {SDLK_9, '9'},
                 {SDLK_SPACE, 32},
                 {SDLK_RETURN, 13},
                 {SDLK_KP_ENTER, 13},
                 {SDLK_ESCAPE, 27},
                 {SDLK_QUOTE, KeyCode::NONE},
                 {SDLK_PERCENT, KeyCode::NONE},
                 {SDLK_LEFTPAREN, KeyCode::NONE},
                 {SDLK_F1, KeyCode::NONE},
                 {SDLK_KP_4, KeyCode::NONE}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::keyCodeFromSdl(c.sdl), c.code) << "SDL key " << c.sdl;
}
