/*
 * Translates SDL key symbols into the game's own key codes: named keys through a switch, letters
 * and digits by their ranges, and everything else to NONE.
 */
#include "platform/KeyCodes.h"

#include <SDL_keycode.h>

namespace platform {

int keyCodeFromSdl(int sdlKey) {
    switch (sdlKey) {
    case SDLK_LEFT:
        return KeyCode::LEFT;
    case SDLK_UP:
        return KeyCode::UP;
    case SDLK_RIGHT:
        return KeyCode::RIGHT;
    case SDLK_DOWN:
        return KeyCode::DOWN;
    case SDLK_BACKSPACE:
        return KeyCode::BACKSPACE;
    case SDLK_TAB:
        return KeyCode::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::ENTER;
    case SDLK_ESCAPE:
        return KeyCode::ESCAPE;
    case SDLK_SPACE:
        return KeyCode::SPACE;
    default:
        break;
    }
    // SDL names letters by their lower case, so SDLK_c gives 'A' + 2 = 67.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return 'A' + (sdlKey - SDLK_a);
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return sdlKey;
    return KeyCode::NONE;
}

} // namespace platform
