#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <vector>

namespace platform {

// A node with children, drawn in order (the last child on top).
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    int numChildren() const { return static_cast<int>(_children.size()); }
    // Adds at the end; a child that has another parent leaves it first. Returns the child.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    DisplayObjectPtr removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    DisplayObjectPtr getChildAt(int index) const;
    DisplayObjectPtr getChildByName(const std::string& name) const;
    // -1 when the object is not a child of this container.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int a, int b);
    bool contains(const DisplayObject* object) const;
    const std::vector<DisplayObjectPtr>& children() const { return _children; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObjectPtr hitTest(const Point& local) override;
    void render(RenderTarget& target, const RenderState& parentState) override;
    void dispose() override;

private:
    // Every change of the children goes through here first.
    void changingChildren();

    std::vector<DisplayObjectPtr> _children;
    int _rendering = 0; // drawings of this container under way
    // The children as they were when they changed during a drawing, until it ends.
    std::shared_ptr<const std::vector<DisplayObjectPtr>> _renderedList;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

// A plain container, the usual building block of screens.
class Sprite : public DisplayObjectContainer {};

} // namespace platform
