#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/text/TextField.h"
#include "platform/ui/Sizing.h"

#include <array>
#include <memory>
#include <string>

namespace platform {

enum class ButtonState { UP, DOWN, HOVER, DISABLED };

// A control that sends the bubbling event TRIGGERED, with itself as target, when a touch that
// began on it ends on it. Its look follows its state: a skin texture per state (the up skin
// stands in for a missing one) and an optional label over it.
class Button : public DisplayObjectContainer, public Resizable {
public:
    static constexpr const char* TRIGGERED = "triggered";
    // How far outside its bounds a finger may drift and still count as on the button.
    static constexpr double TOUCH_MARGIN = 20;

    explicit Button(std::shared_ptr<Texture> upSkin = nullptr, std::string label = {},
                    std::shared_ptr<Texture> downSkin = nullptr);
    ~Button() override;

    ButtonState state() const { return _state; }
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    void setSkin(ButtonState state, std::shared_ptr<Texture> texture);
    // The label, made on first use, centred over the skin.
    TextField& label();
    void setLabel(const std::string& text) { label().setText(text); }
    void setSize(double width, double height) override;

    // Touch handling, also called by tests with synthetic events.
    void onTouch(TouchEvent& touch);

protected:
    virtual void applyState();
    void setState(ButtonState state);

private:
    bool isInside(const Point& global, double margin) const;
    void layoutParts();
    // Hover events go only to what lies under the pointer, so while hovered the button watches the
    // top of its tree to see the pointer leave.
    void watchHover();
    void onTopTouch(TouchEvent& touch);

    ButtonState _state = ButtonState::UP;
    bool _enabled = true;
    bool _tracking = false;
    int _touchId = -1;
    std::array<std::shared_ptr<Texture>, 4> _skins;
    std::shared_ptr<Image> _skin;
    std::shared_ptr<TextField> _label;
    double _width = 0, _height = 0;
    bool _explicitSize = false;
    Subscriptions _hoverWatch;
};

// A button whose look is made of its child nodes (a picture and a text field, say). It shows its
// state by tinting them: darker while pressed, lighter under the pointer, grey and faded when off.
class ContainerButton : public Button {
public:
    ContainerButton();

protected:
    void applyState() override;
};

} // namespace platform
