/*
 * Lays out a container's children lazily: setters drop the stored signature, and the layout runs
 * when the group is next validated. Both getBounds and render go through validate, which handles
 * nested groups first, compares a fresh signature with the one stored after the last run, and
 * applies the layout only on a difference. Layouts measure children through getBounds, which can
 * lead back into validate, so a per-group flag and a file-wide pass counter stop recursion and
 * repeated work.
 */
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
    // Drops the child's old entry, so a child has at most one and null data simply removes it.
    // Entries of dead children are swept out in the same go.
    std::erase_if(_data, [&](const DataEntry& e) { return e.key == child || e.child.expired(); });
    if (child && data) _data.push_back({child->weak_from_this(), child, std::move(data)});
    invalidate();
}

LayoutData* LayoutGroup::layoutData(const DisplayObject* child) const {
    // A new object may get the address of a dead one, so a matching key counts only while the weak
    // pointer is live.
    for (const auto& e : _data)
        if (e.key == child && !e.child.expired()) return e.data.get();
    return nullptr;
}

std::vector<double> LayoutGroup::signature() const {
    // Three numbers for the group, then five per child: two children give 13. Positions are not
    // included, so moving a child does not by itself make the signature differ.
    std::vector<double> s{_explicitWidth, _explicitHeight, static_cast<double>(children().size())};
    for (const auto& child : children()) {
        // Measured in the child's own space, where its scale does not show; that is why the scales
        // are added separately.
        const Rectangle b = child->getBounds(child.get());
        // The address stands for identity, so swapping two children of equal size still changes
        // the signature.
        s.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(child.get())));
        s.push_back(b.width);
        s.push_back(b.height);
        s.push_back(child->scaleX());
        s.push_back(child->scaleY());
    }
    return s;
}

namespace {
// Validation passes: the outermost `validate` begins one; a group validated in the current pass
// and not invalidated since is left alone by the nested calls (every measure of a group validates
// it, and without this nested groups were laid out a power of their depth times).
unsigned long long validationPass = 0;
int validationDepth = 0;
} // namespace

void LayoutGroup::invalidate() {
    // A fresh signature holds at least three values, so an empty one cannot match and the next
    // comparison runs the layout.
    _signature.clear();
    // Passes count from 1, so 0 lets the group be validated again even within the current pass.
    _validPass = 0;
    DisplayChanges::raise();
}

void LayoutGroup::validate() {
    // Measuring this group while it is being laid out lands here; the outer call finishes the
    // work.
    if (_validating) return;
    if (validationDepth == 0)
        ++validationPass;
    else if (_validPass == validationPass)
        return;
    // Made after the early returns, so they leave the depth alone; the destructor lowers it on
    // every later way out.
    struct Depth {
        Depth() { ++validationDepth; }
        ~Depth() { --validationDepth; }
    } depth;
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
        // The layout may have resized nested groups, so they are brought up to date before the
        // signature measures them.
        for (const auto& child : children())
            if (auto* group = dynamic_cast<LayoutGroup*>(child.get())) group->validate();
        // Taken after the run, since the layout itself can change sizes and scales; an earlier one
        // would differ next time and cause another run.
        _signature = signature();
    }
    _validating = false;
    _validPass = validationPass;
}

Rectangle LayoutGroup::getBounds(const DisplayObject* targetSpace) const {
    const_cast<LayoutGroup*>(this)->validate();
    if (std::isnan(_explicitWidth) && std::isnan(_explicitHeight))
        return DisplayObjectContainer::getBounds(targetSpace);
    const Rectangle childBounds = DisplayObjectContainer::getBounds(this);
    // An unset side reaches to the children's far edge, counted from the group's origin: children
    // from x = 10 to 60 give 60, not 50.
    const double w = std::isnan(_explicitWidth) ? childBounds.right() : _explicitWidth;
    const double h = std::isnan(_explicitHeight) ? childBounds.bottom() : _explicitHeight;
    const Matrix m = getTransformationMatrix(targetSpace);
    // Under rotation any corner can be the outermost, so all four are mapped and the smallest box
    // around them is taken.
    auto transformed = [&m](const Rectangle& r) {
        const Point corners[4] = {m.transformPoint(r.x, r.y), m.transformPoint(r.right(), r.y),
                                  m.transformPoint(r.x, r.bottom()), m.transformPoint(r.right(), r.bottom())};
        double l = corners[0].x, rt = l, t = corners[0].y, b = t;
        for (const auto& p : corners) {
            l = std::min(l, p.x), rt = std::max(rt, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
        }
        return Rectangle{l, t, rt - l, b - t};
    };
    const Rectangle box = transformed({0, 0, w, h});
    if (numChildren() == 0) return box;
    // Without rotation or skew the children's box maps exactly; measuring the children a second
    // time would double the work at every level of nesting.
    const Rectangle bounds =
        m.b == 0 && m.c == 0 ? transformed(childBounds) : DisplayObjectContainer::getBounds(targetSpace);
    // Children that stick out of the explicit box still count towards the bounds.
    return bounds.unionWith(box);
}

void LayoutGroup::render(RenderTarget& target, const RenderState& parentState) {
    if (!isRenderable()) return;
    validate();
    DisplayObjectContainer::render(target, parentState);
}

} // namespace platform
