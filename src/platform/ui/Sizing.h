#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

// A control whose box can be set from outside (by a layout or a layout file).
class Resizable {
public:
    virtual ~Resizable() = default;
    virtual void setSize(double width, double height) = 0;
};

// Sets the drawn size of any object that has one: resizable controls, quads and images, text
// fields; any other object is scaled to the size. Returns false when it has no size to set.
bool setDisplaySize(DisplayObject& object, double width, double height);

} // namespace platform
