/*
 * Gathers the element names, attribute names and fixed values of the file formats as compile-time
 * strings, with no code or state of its own. Each member is a plain const char*, so == between two
 * of them compares addresses; compare through std::string or std::string_view instead. XML names
 * are case-sensitive, so the spelling must match the files exactly. readAtlas() spells its
 * attributes itself and does not follow a change made here.
 */
#pragma once

namespace zentho::skeletal::utils {

// The words of the skeleton and atlas file formats.
struct ConstValues {
    // Element names. Some texts recur among the attributes: BONE and A_BLUE are both "b", MOVEMENT
    // and A_MOVEMENT both "mov". A word therefore has its meaning only together with the place
    // where it stands.
    static constexpr const char* SKELETON = "skeleton";
    static constexpr const char* ARMATURES = "armatures";
    static constexpr const char* ARMATURE = "armature";
    static constexpr const char* BONE = "b";
    static constexpr const char* DISPLAY = "d";
    static constexpr const char* ANIMATIONS = "animations";
    static constexpr const char* ANIMATION = "animation";
    static constexpr const char* MOVEMENT = "mov";
    static constexpr const char* FRAME = "f";
    static constexpr const char* COLOR_TRANSFORM = "colorTransform";
    static constexpr const char* TEXTURE_ATLAS = "TextureAtlas";
    static constexpr const char* SUB_TEXTURE = "SubTexture";

    // Attribute names.
    static constexpr const char* A_VERSION = "version";
    static constexpr const char* A_NAME = "name";
    static constexpr const char* A_FRAME_RATE = "frameRate";
    static constexpr const char* A_X = "x";
    static constexpr const char* A_Y = "y";
    static constexpr const char* A_SKEW_X = "kX";
    static constexpr const char* A_SKEW_Y = "kY";
    static constexpr const char* A_SCALE_X = "cX";
    static constexpr const char* A_SCALE_Y = "cY";
    // Optional in an atlas file, where readAtlas() takes a missing pivot as 0.
    static constexpr const char* A_PIVOT_X = "pX";
    static constexpr const char* A_PIVOT_Y = "pY";
    static constexpr const char* A_Z = "z";
    static constexpr const char* A_PARENT = "parent";
    static constexpr const char* A_IS_ARMATURE = "isArmature";
    static constexpr const char* A_WIDTH = "width";
    static constexpr const char* A_HEIGHT = "height";
    static constexpr const char* A_DURATION = "dr";
    static constexpr const char* A_DURATION_TO = "to";
    static constexpr const char* A_DURATION_TWEEN = "drTW";
    static constexpr const char* A_LOOP = "lp";
    static constexpr const char* A_TWEEN_EASING = "twE";
    static constexpr const char* A_TWEEN_ROTATE = "twR";
    static constexpr const char* A_MOVEMENT_SCALE = "sc";
    static constexpr const char* A_MOVEMENT_DELAY = "dl";
    static constexpr const char* A_DISPLAY_INDEX = "dI";
    static constexpr const char* A_MOVEMENT = "mov";
    static constexpr const char* A_EVENT = "evt";
    static constexpr const char* A_SOUND = "sd";
    static constexpr const char* A_SOUND_EFFECT = "sdE";
    static constexpr const char* A_VISIBLE = "visible";
    // Each channel has two attributes told apart by the trailing M: "r" is A_RED, "rM" is
    // A_RED_MULTIPLIER.
    static constexpr const char* A_ALPHA = "a";
    static constexpr const char* A_RED = "r";
    static constexpr const char* A_GREEN = "g";
    static constexpr const char* A_BLUE = "b";
    static constexpr const char* A_ALPHA_MULTIPLIER = "aM";
    static constexpr const char* A_RED_MULTIPLIER = "rM";
    static constexpr const char* A_GREEN_MULTIPLIER = "gM";
    static constexpr const char* A_BLUE_MULTIPLIER = "bM";

    // Versions are text, not numbers, so they can be tested for equality but not ordered with <.
    static constexpr const char* VERSION_14 = "1.4";
    static constexpr const char* VERSION_20 = "2.0";
    static constexpr const char* VERSION = "2.1";

    // Attribute values, not names; "r" here is unrelated to A_RED.
    static constexpr const char* V_SOUND_LEFT = "l";
    static constexpr const char* V_SOUND_RIGHT = "r";
    static constexpr const char* V_SOUND_LEFT_TO_RIGHT = "lr";
    static constexpr const char* V_SOUND_RIGHT_TO_LEFT = "rl";
    static constexpr const char* V_SOUND_FADE_IN = "in";
    static constexpr const char* V_SOUND_FADE_OUT = "out";
};

} // namespace zentho::skeletal::utils
