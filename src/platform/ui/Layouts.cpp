#include "platform/ui/Layouts.h"

#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
bool set(double v) {
    return !std::isnan(v);
}

// Moves `child` so that its bounds in the group begin at (x, y), whatever its pivot.
void placeAt(DisplayObject& child, const LayoutGroup& group, double x, double y, bool moveX, bool moveY) {
    const Rectangle b = child.getBounds(&group);
    if (moveX) child.setX(child.x() + x - b.x);
    if (moveY) child.setY(child.y() + y - b.y);
}
} // namespace

void AnchorLayout::apply(LayoutGroup& group, double width, double height) {
    if (!set(width) || !set(height)) {
        const Rectangle covered =
            static_cast<const DisplayObjectContainer&>(group).DisplayObjectContainer::getBounds(&group);
        if (!set(width)) width = std::max(0.0, covered.right());
        if (!set(height)) height = std::max(0.0, covered.bottom());
    }
    for (const auto& childPtr : group.children()) {
        auto* data = dynamic_cast<AnchorLayoutData*>(group.layoutData(childPtr.get()));
        if (!data) continue;
        DisplayObject& child = *childPtr;
        Rectangle b = child.getBounds(&group);
        double w = b.width, h = b.height;
        if (set(data->percentWidth)) w = width * data->percentWidth / 100;
        if (set(data->percentHeight)) h = height * data->percentHeight / 100;
        if (set(data->left) && set(data->right)) w = width - data->left - data->right;
        if (set(data->top) && set(data->bottom)) h = height - data->top - data->bottom;
        if (w != b.width || h != b.height) {
            setDisplaySize(child, w, h);
            b = child.getBounds(&group);
        }
        double x = b.x, y = b.y;
        bool moveX = true, moveY = true;
        if (set(data->left))
            x = data->left;
        else if (set(data->right))
            x = width - data->right - b.width;
        else if (set(data->horizontalCenter))
            x = (width - b.width) / 2 + data->horizontalCenter;
        else
            moveX = false;
        if (set(data->top))
            y = data->top;
        else if (set(data->bottom))
            y = height - data->bottom - b.height;
        else if (set(data->verticalCenter))
            y = (height - b.height) / 2 + data->verticalCenter;
        else
            moveY = false;
        placeAt(child, group, x, y, moveX, moveY);
    }
}

void LinearLayout::apply(LayoutGroup& group, double width, double height) {
    const auto& children = group.children();
    double innerW = width - paddingLeft - paddingRight;
    double innerH = height - paddingTop - paddingBottom;
    // Percent sizes first, so the row's length is known before anything is placed.
    for (const auto& child : children) {
        double pw = kUnset, ph = kUnset;
        if (auto* d = dynamic_cast<HorizontalLayoutData*>(group.layoutData(child.get())))
            pw = d->percentWidth, ph = d->percentHeight;
        else if (auto* v = dynamic_cast<VerticalLayoutData*>(group.layoutData(child.get())))
            pw = v->percentWidth, ph = v->percentHeight;
        if (!set(pw) && !set(ph)) continue;
        const Rectangle b = child->getBounds(&group);
        setDisplaySize(*child, set(pw) ? innerW * pw / 100 : b.width, set(ph) ? innerH * ph / 100 : b.height);
    }
    double length = 0, across = 0;
    int placed = 0;
    for (const auto& child : children) {
        if (!child->visible()) continue;
        const Rectangle b = child->getBounds(&group);
        length += (_horizontal ? b.width : b.height) + (placed++ ? gap : 0);
        across = std::max(across, _horizontal ? b.height : b.width);
    }
    // Without an explicit box the group is as large as its content.
    if (!set(innerW)) innerW = _horizontal ? length : across;
    if (!set(innerH)) innerH = _horizontal ? across : length;
    double pos;
    if (_horizontal) {
        pos = paddingLeft;
        if (horizontalAlign == HorizontalAlign::CENTER) pos += (innerW - length) / 2;
        if (horizontalAlign == HorizontalAlign::RIGHT) pos += innerW - length;
    } else {
        pos = paddingTop;
        if (verticalAlign == VerticalAlign::MIDDLE) pos += (innerH - length) / 2;
        if (verticalAlign == VerticalAlign::BOTTOM) pos += innerH - length;
    }
    for (const auto& child : children) {
        if (!child->visible()) continue;
        const Rectangle b = child->getBounds(&group);
        double x, y;
        if (_horizontal) {
            x = pos;
            y = paddingTop;
            if (verticalAlign == VerticalAlign::MIDDLE) y += (innerH - b.height) / 2;
            if (verticalAlign == VerticalAlign::BOTTOM) y += innerH - b.height;
            pos += b.width + gap;
        } else {
            y = pos;
            x = paddingLeft;
            if (horizontalAlign == HorizontalAlign::CENTER) x += (innerW - b.width) / 2;
            if (horizontalAlign == HorizontalAlign::RIGHT) x += innerW - b.width;
            pos += b.height + gap;
        }
        placeAt(*child, group, x, y, true, true);
    }
}

} // namespace platform
