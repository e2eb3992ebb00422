/*
 * Turns touch phases into a button state and the state into a look. onTouch and setEnabled go
 * through setState, which calls the virtual applyState only when the state really changes;
 * applyState then picks a texture and layoutParts fits skin and label to one size. A press is
 * followed by its touch id until it ends, while hover relies on a second listener at the top of
 * the tree. ContainerButton swaps the skin step for a colour transform.
 */
#include "platform/ui/Button.h"

namespace platform {

Button::Button(std::shared_ptr<Texture> upSkin, std::string label, std::shared_ptr<Texture> downSkin) {
    _skins[static_cast<int>(ButtonState::UP)] = std::move(upSkin);
    _skins[static_cast<int>(ButtonState::DOWN)] = std::move(downSkin);
    addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
    if (!label.empty()) setLabel(label);
    // In a constructor this runs Button's own version even for a derived class, so ContainerButton
    // calls applyState again in its constructor.
    applyState();
}

Button::~Button() = default;

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    // Drops a press in progress, so its release sends no TRIGGERED, even when the button was
    // enabled already.
    _tracking = false;
    setState(enabled ? ButtonState::UP : ButtonState::DISABLED);
}

void Button::setSkin(ButtonState state, std::shared_ptr<Texture> texture) {
    _skins[static_cast<int>(state)] = std::move(texture);
    applyState();
}

TextField& Button::label() {
    if (!_label) {
        _label = std::make_shared<TextField>();
        _label->setTouchable(false);
        addChild(_label);
        layoutParts();
    }
    return *_label;
}

void Button::setSize(double width, double height) {
    _width = width;
    _height = height;
    _explicitSize = true;
    layoutParts();
}

void Button::setState(ButtonState state) {
    if (_state == state) return;
    _state = state;
    applyState();
}

void Button::applyState() {
    auto texture = _skins[static_cast<int>(_state)];
    if (!texture) texture = _skins[static_cast<int>(ButtonState::UP)];
    if (!texture) {
        if (_skin) _skin->removeFromParent();
        _skin.reset();
    } else if (!_skin) {
        _skin = std::make_shared<Image>(texture);
        addChildAt(_skin, 0);
    } else if (_skin->texture() != texture) {
        _skin->setTexture(texture);
    }
    layoutParts();
}

void Button::layoutParts() {
    double w = _width, h = _height;
    // Without an explicit size the current texture decides: a 120x40 up skin and a 130x44 down
    // skin resize the button as it is pressed.
    if (!_explicitSize && _skin && _skin->texture()) {
        w = _skin->texture()->width();
        h = _skin->texture()->height();
    }
    if (_skin) _skin->setSize(w, h);
    if (_label) _label->setSize(w, h);
}

bool Button::isInside(const Point& global, double margin) const {
    Rectangle b = getBounds(nullptr);
    // The margin grows each side: 100x40 at (50, 50) with margin 20 becomes 140x80 at (30, 30).
    b = {b.x - margin, b.y - margin, b.width + 2 * margin, b.height + 2 * margin};
    return b.contains(global.x, global.y);
}

void Button::watchHover() {
    if (_hoverWatch.size()) return;
    DisplayObjectContainer* top = parent();
    while (top && top->parent())
        top = top->parent();
    if (top) _hoverWatch += top->addEventListener(TouchEvent::TOUCH, this, &Button::onTopTouch);
}

void Button::onTopTouch(TouchEvent& touch) {
    if (touch.phase() != TouchPhase::HOVER || isInside(touch.global(), 0)) return;
    _hoverWatch.cancelAll();
    // A pressed or disabled button keeps its state when the pointer leaves.
    if (_state == ButtonState::HOVER) setState(ButtonState::UP);
}

void Button::onTouch(TouchEvent& touch) {
    if (!_enabled) return;
    switch (touch.phase()) {
    case TouchPhase::BEGAN:
        _tracking = true;
        _touchId = touch.touchId();
        setState(ButtonState::DOWN);
        break;
    case TouchPhase::MOVED:
        // Drifting out only shows UP; tracking goes on, so coming back presses the button again.
        if (_tracking && touch.touchId() == _touchId)
            setState(isInside(touch.global(), TOUCH_MARGIN) ? ButtonState::DOWN : ButtonState::UP);
        break;
    case TouchPhase::ENDED:
        if (_tracking && touch.touchId() == _touchId) {
            _tracking = false;
            // Measured before setState, since the up skin may have another size and change the
            // bounds.
            const bool inside = isInside(touch.global(), TOUCH_MARGIN);
            // Done before the dispatch, so a handler that disables the button is not overruled
            // afterwards.
            setState(ButtonState::UP);
            if (inside) {
                // Held so a handler that drops the whole screen does not free us mid-dispatch.
                auto self = weak_from_this().lock();
                Event triggered(TRIGGERED, true);
                dispatchEvent(triggered);
            }
        }
        break;
    case TouchPhase::HOVER:
        if (_tracking) break;
        if (isInside(touch.global(), 0)) {
            setState(ButtonState::HOVER);
            watchHover();
        } else {
            setState(ButtonState::UP);
        }
        break;
    }
}

ContainerButton::ContainerButton() {
    applyState();
}

void ContainerButton::applyState() {
    // Starts from the defaults on each call, so tints never add up and UP clears them.
    ColorTransform ct;
    switch (state()) {
    case ButtonState::UP:
        break;
    case ButtonState::DOWN:
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 0.75;
        break;
    case ButtonState::HOVER:
        ct.redOffset = ct.greenOffset = ct.blueOffset = 24;
        break;
    case ButtonState::DISABLED:
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 0.6;
        ct.alphaMultiplier = 0.6;
        break;
    }
    setColorTransform(ct);
}

} // namespace platform
