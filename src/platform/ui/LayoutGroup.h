#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/Sizing.h"

#include <memory>
#include <vector>

namespace platform {

// A container that arranges its children with a layout. Its box is the explicit width and
// height when set, else what its children cover. The layout runs before the group is drawn or
// measured, whenever a child, a child's size or the box changed since the last run.
class LayoutGroup : public DisplayObjectContainer, public Resizable {
public:
    const LayoutPtr& layout() const { return _layout; }
    void setLayout(LayoutPtr layout);
    void setSize(double width, double height) override;
    void setExplicitWidth(double width);
    void setExplicitHeight(double height);
    double explicitWidth() const { return _explicitWidth; }
    double explicitHeight() const { return _explicitHeight; }

    // Layout data of a child (kept here, so any display object can carry it).
    void setLayoutData(const DisplayObject* child, std::shared_ptr<LayoutData> data);
    LayoutData* layoutData(const DisplayObject* child) const;

    // Runs the layout now when anything changed (nested groups first).
    void validate();
    void invalidate();

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderTarget& target, const RenderState& parentState) override;

private:
    std::vector<double> signature() const;

    LayoutPtr _layout;
    double _explicitWidth = kUnset;
    double _explicitHeight = kUnset;
    struct DataEntry {
        std::weak_ptr<const DisplayObject> child;
        const DisplayObject* key;
        std::shared_ptr<LayoutData> data;
    };
    std::vector<DataEntry> _data;
    std::vector<double> _signature;
    bool _validating = false;
    unsigned long long _validPass = 0; // the validation pass that last left it valid
};

} // namespace platform
