#include "platform/display/DisplayObjectContainer.h"

#include "platform/Trace.h"

#include <algorithm>

namespace platform {

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : _children)
        child->_parent = nullptr;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child || child.get() == this) return child;
    // An ancestor added below itself would make the tree a loop that drawing never leaves.
    for (const DisplayObject* node = parent(); node; node = node->parent())
        if (node == child.get()) {
            trace("DisplayObjectContainer: \"" + child->name() +
                  "\" cannot be a child of its own descendant");
            return child;
        }
    if (child->_parent == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    if (child->_parent) child->_parent->removeChild(child.get());
    index = std::clamp(index, 0, numChildren());
    changingChildren();
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child) {
    const int index = getChildIndex(child);
    return index < 0 ? nullptr : removeChildAt(index);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr child = _children[index];
    changingChildren();
    _children.erase(_children.begin() + index);
    child->_parent = nullptr;
    return child;
}

void DisplayObjectContainer::removeChildren() {
    if (_children.empty()) return;
    changingChildren();
    auto children = std::move(_children);
    _children.clear();
    for (auto& child : children)
        child->_parent = nullptr;
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& child : _children)
        if (child->name() == name) return child;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (_children[i].get() == child) return i;
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int old = getChildIndex(child);
    if (old < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == old) return;
    changingChildren();
    DisplayObjectPtr held = _children[old];
    _children.erase(_children.begin() + old);
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, held);
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren() || a == b) return;
    changingChildren();
    std::swap(_children[a], _children[b]);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* node = object; node; node = node->parent())
        if (node == this) return true;
    return false;
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    Rectangle bounds;
    bool any = false;
    for (const auto& child : _children) {
        const Rectangle b = child->getBounds(targetSpace);
        bounds = any ? bounds.unionWith(b) : b;
        any = true;
    }
    if (!any) {
        const Point p = getTransformationMatrix(targetSpace).transformPoint(0, 0);
        return {p.x, p.y, 0, 0};
    }
    return bounds;
}

DisplayObjectPtr DisplayObjectContainer::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    // Children may be removed by nothing here, but hold them while testing all the same.
    const auto children = _children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        const Matrix& m = child->transformationMatrix();
        // A flat child covers no area; its matrix has no inverse to map the point with.
        if (m.a * m.d - m.b * m.c == 0) continue;
        const Point inChild = m.inverted().transformPoint(local);
        if (auto hit = child->hitTest(inChild)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::changingChildren() {
    DisplayChanges::raise();
    // A change while this container draws: the drawing goes on over the list as it was, which
    // also keeps every child it held alive until the drawing is over.
    if (_rendering > 0 && !_renderedList)
        _renderedList = std::make_shared<const std::vector<DisplayObjectPtr>>(_children);
}

void DisplayObjectContainer::render(RenderTarget& target, const RenderState& parentState) {
    if (!isRenderable()) return;
    const RenderState state = childState(parentState);
    // No copy of the children: a change during the drawing (a child leaving the tree as it
    // draws) is caught by changingChildren, which keeps the list as it was.
    struct Drawing {
        DisplayObjectContainer& self;
        explicit Drawing(DisplayObjectContainer& c) : self(c) { ++self._rendering; }
        ~Drawing() {
            if (--self._rendering == 0) self._renderedList.reset();
        }
    } drawing(*this);
    for (std::size_t i = 0;; ++i) {
        if (_renderedList) {
            const auto list = _renderedList;
            for (std::size_t k = i; k < list->size(); ++k)
                (*list)[k]->render(target, state);
            return;
        }
        if (i >= _children.size()) return;
        // Each object's render leaves at once when it is not drawn.
        _children[i]->render(target, state);
    }
}

void DisplayObjectContainer::dispose() {
    const auto children = _children;
    for (const auto& child : children)
        child->dispose();
    DisplayObject::dispose();
}

} // namespace platform
