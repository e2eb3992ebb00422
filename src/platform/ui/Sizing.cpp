/*
 * Gives an object a drawn size by the first way that fits its type: setSize on a Resizable, Quad
 * or TextField, otherwise a scale worked out from its bounds.
 */
#include "platform/ui/Sizing.h"

#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace platform {

bool setDisplaySize(DisplayObject& object, double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height)) return false;
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (auto* r = dynamic_cast<Resizable*>(&object)) {
        r->setSize(width, height);
        return true;
    }
    if (auto* q = dynamic_cast<Quad*>(&object)) {
        q->setSize(width, height);
        return true;
    }
    if (auto* t = dynamic_cast<TextField*>(&object)) {
        t->setSize(width, height);
        return true;
    }
    // Measured in the object's own space, so the new scale replaces an earlier one: 50 wide, asked
    // for 100, gives 2.
    const Rectangle b = object.getBounds(&object);
    if (b.width <= 0 || b.height <= 0) return false;
    object.setScaleX(width / b.width);
    object.setScaleY(height / b.height);
    return true;
}

} // namespace platform
