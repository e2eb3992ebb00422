#pragma once

namespace zentho::skeletal::objects {

// A display name of a skeleton file: a picture's pivot, or a nested armature of the same name.
struct DisplayData {
    double pivotX = 0;
    double pivotY = 0;
    bool isArmature = false;
};

} // namespace zentho::skeletal::objects
