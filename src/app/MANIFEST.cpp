/*
 * Lists the qualified ability class names, built once on first use, in the form
 * MANIFEST::missing() compares with a registry.
 */
#include "app/MANIFEST.h"

namespace app {

const std::vector<std::string>& MANIFEST::abilityClasses() {
    static const std::vector<std::string> names = {
        std::string(ABILITY_PACKAGE) + "CaptureCityAbility",
        std::string(ABILITY_PACKAGE) + "PrepareToAttackAbility",
    };
    return names;
}

} // namespace app
