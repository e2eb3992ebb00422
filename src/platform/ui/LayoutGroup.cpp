#include "platform/ui/LayoutGroup.h"

#include <cmath>
#include <cstdint>

namespace platform {

void LayoutGroup::setLayout(LayoutPtr layout) {
    _layout = std::move(layout);
    invalidate();
}

void LayoutGroup::setSize(double width, double height) {
    _explicitWidth = width;
    _explicitHeight = height;
    invalidate();
}

void LayoutGroup::setExplicitWidth(double width) {
    _explicitWidth = width;
    invalidate();
}

void LayoutGroup::setExplicitHeight(double height) {
    _explicitHeight = height;
    invalidate();
}

void LayoutGroup::setLayoutData(const DisplayObject* child, std::shared_ptr<LayoutData> data) {
    std::erase_if(_data, [&](const DataEntry& e) { return e.key == child || e.child.expired(); });
    if (child && data) _data.push_back({child->weak_from_this(), child, std::move(data)});
    invalidate();
}

LayoutData* LayoutGroup::layoutData(const DisplayObject* child) const {
    for (const auto& e : _data)
        if (e.key == child && !e.child.expired()) return e.data.get();
    return nullptr;
}

std::vector<double> LayoutGroup::signature() const {
    std::vector<double> s{_explicitWidth, _explicitHeight, static_cast<double>(children().size())};
    for (const auto& child : children()) {
        const Rectangle b = child->getBounds(child.get());
        s.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(child.get())));
        s.push_back(b.width);
        s.push_back(b.height);
        s.push_back(child->scaleX());
        s.push_back(child->scaleY());
    }
    return s;
}

void LayoutGroup::validate() {
    if (_validating) return;
    _validating = true;
    for (const auto& child : children())
        if (auto* group = dynamic_cast<LayoutGroup*>(child.get())) group->validate();
    // NaN never equals itself, so compare the bit patterns.
    auto same = [](const std::vector<double>& a, const std::vector<double>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
        return true;
    };
    if (_layout && !same(signature(), _signature)) {
        _layout->apply(*this, _explicitWidth, _explicitHeight);
        for (const auto& child : children())
            if (auto* group = dynamic_cast<LayoutGroup*>(child.get())) group->validate();
        _signature = signature();
    }
    _validating = false;
}

Rectangle LayoutGroup::getBounds(const DisplayObject* targetSpace) const {
    const_cast<LayoutGroup*>(this)->validate();
    Rectangle bounds = DisplayObjectContainer::getBounds(targetSpace);
    if (std::isnan(_explicitWidth) && std::isnan(_explicitHeight)) return bounds;
    const Rectangle childBounds = DisplayObjectContainer::getBounds(this);
    const double w = std::isnan(_explicitWidth) ? childBounds.right() : _explicitWidth;
    const double h = std::isnan(_explicitHeight) ? childBounds.bottom() : _explicitHeight;
    const Matrix m = getTransformationMatrix(targetSpace);
    const Point corners[4] = {m.transformPoint(0, 0), m.transformPoint(w, 0), m.transformPoint(0, h),
                              m.transformPoint(w, h)};
    double l = corners[0].x, r = l, t = corners[0].y, b = t;
    for (const auto& p : corners) {
        l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
    }
    const Rectangle box{l, t, r - l, b - t};
    return numChildren() == 0 ? box : bounds.unionWith(box);
}

void LayoutGroup::render(RenderTarget& target, const RenderState& parentState) {
    if (!isRenderable()) return;
    validate();
    DisplayObjectContainer::render(target, parentState);
}

} // namespace platform
