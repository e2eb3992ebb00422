#pragma once

#include "zentho/skeletal/display/IDisplayBridge.h"

namespace zentho::skeletal::display {

// The bridge onto one display object of the display tree.
class NativeDisplayBridge : public IDisplayBridge {
public:
    void update(platform::Matrix& matrix, const objects::BoneTransform& transform,
                const platform::ColorTransform* color, bool visible) override;
    // A new object takes the old one's place among its container's children.
    platform::DisplayObjectPtr set_display(platform::DisplayObjectPtr display) override;
    void removeDisplay() override;
    const platform::DisplayObjectPtr& get_display() const override { return _display; }
    void addDisplay(platform::DisplayObjectContainer* container, int index = -1) override;

private:
    platform::DisplayObjectPtr _display;
};

} // namespace zentho::skeletal::display
