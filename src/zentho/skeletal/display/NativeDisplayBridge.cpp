/*
 * Passes a bone's pose to one display object and swaps that object without losing its place in the
 * tree.
 */
#include "zentho/skeletal/display/NativeDisplayBridge.h"

#include <algorithm>

namespace zentho::skeletal::display {

void NativeDisplayBridge::update(platform::Matrix& m, const objects::BoneTransform& transform,
                                 const platform::ColorTransform* color, bool visible) {
    const double px = transform.pivotX, py = transform.pivotY;
    // Puts the pivot point where the origin was: with a = 2, c = 0, tx = 100 and a pivot x of 10,
    // tx becomes 80. The caller's matrix is shifted even when there is no display.
    m.tx -= m.a * px + m.c * py;
    m.ty -= m.b * px + m.d * py;
    if (!_display) return;
    _display->setTransformationMatrix(m);
    // Only the alpha of a keyframe colour reaches the picture.
    if (color) _display->setAlpha(color->alphaMultiplier);
    _display->setVisible(visible);
}

platform::DisplayObjectPtr NativeDisplayBridge::set_display(platform::DisplayObjectPtr display) {
    if (display == _display) return _display;
    platform::DisplayObjectContainer* container = nullptr;
    int index = 0;
    if (_display && _display->parent()) {
        container = _display->parent();
        // Read before the removal, which would lose it. Without a parent `container` stays null
        // and the new object is attached nowhere.
        index = container->getChildIndex(_display.get());
        container->removeChild(_display.get());
    }
    _display = std::move(display);
    addDisplay(container, index);
    return _display;
}

void NativeDisplayBridge::removeDisplay() {
    if (_display && _display->parent()) _display->parent()->removeChild(_display.get());
}

void NativeDisplayBridge::addDisplay(platform::DisplayObjectContainer* container, int index) {
    if (!container || !_display) return;
    if (index < 0)
        container->addChild(_display);
    else
        container->addChildAt(_display, std::min(index, container->numChildren()));
}

} // namespace zentho::skeletal::display
