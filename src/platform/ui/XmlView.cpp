/*
 * Holds a built sprite tree, finds controls in it and lays it out on request. validate() first
 * gives the fitted groups a size taken from their content, then runs the layouts with those sizes,
 * and last moves the sprite's pivot, which depends on the final bounds.
 */
#include "platform/ui/XmlView.h"

#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace platform {

XmlView::XmlView(std::shared_ptr<Sprite> sprite, Anchor anchor,
                 std::vector<std::shared_ptr<LayoutGroup>> fitted)
    : _sprite(std::move(sprite)), _anchor(anchor) {
    if (!_sprite) _sprite = std::make_shared<Sprite>();
    // Weakly: the tree owns its groups.
    for (const auto& group : fitted)
        if (group) _fitted.push_back(group);
}

// A child is tested before its descendants. One with the right name but the wrong kind doesn't end
// the search; its own children are still looked through.
DisplayObject* XmlView::findNamed(const DisplayObjectContainer& in, const std::string& name,
                                  bool (*kind)(const DisplayObject*)) {
    for (const auto& child : in.children()) {
        if (child->name() == name && kind(child.get())) return child.get();
        if (auto* container = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            if (auto* found = findNamed(*container, name, kind)) return found;
    }
    return nullptr;
}

namespace {
// The outermost groups lay out everything inside them.
void validateGroups(DisplayObjectContainer& in) {
    for (const auto& child : in.children()) {
        if (auto* group = dynamic_cast<LayoutGroup*>(child.get()))
            group->validate();
        else if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get()))
            validateGroups(*container);
    }
}
} // namespace

void XmlView::validate() {
    // Inner groups first: an outer group's content is the fitted size of the inner ones.
    for (auto it = _fitted.rbegin(); it != _fitted.rend(); ++it) {
        auto group = it->lock();
        if (!group) continue;
        // Drops the size set by the previous pass, which would otherwise be measured again instead
        // of the content.
        group->setExplicitWidth(kUnset);
        group->setExplicitHeight(kUnset);
        group->validate();
        const Rectangle content = group->getBounds(group.get());
        double right = 0, bottom = 0;
        if (auto* linear = dynamic_cast<LinearLayout*>(group->layout().get()))
            right = linear->paddingRight, bottom = linear->paddingBottom;
        // Content reaching to x 80 with a right padding of 6 gives a width of 86.
        group->setExplicitWidth(std::max(0.0, content.right()) + right);
        group->setExplicitHeight(std::max(0.0, content.bottom()) + bottom);
    }
    validateGroups(*_sprite);
    if (_anchor == Anchor::TOP_LEFT) return;
    const Rectangle box = _sprite->getBounds(_sprite.get());
    // A box from x 0, 200 wide, puts the pivot at 100.
    _sprite->setPivotX(box.x + box.width / 2);
    _sprite->setPivotY(_anchor == Anchor::CENTER ? box.y + box.height / 2 : box.y);
}

} // namespace platform
