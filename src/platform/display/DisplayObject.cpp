/*
 * Keeps a node's local transform both as a matrix and as separate properties, converting only when
 * the outdated form is asked for. Property setters mark the matrix dirty and setting a matrix
 * marks the properties stale; setProp derives stale properties first, so the two flags are never
 * set together. Space conversion and bubbling events follow the non-owning parent links upward,
 * which a container clears when it lets a child go.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace platform {

namespace {
// Rotations are kept in (-pi, pi], as a display framework reports them.
double normalizeAngle(double r) {
    if (!std::isfinite(r)) return 0;
    constexpr double twoPi = 2 * std::numbers::pi;
    r = std::fmod(r, twoPi);
    // 3*pi/2 becomes -pi/2 here, and the next test turns -pi into pi, so a half turn has one
    // value.
    if (r > std::numbers::pi) r -= twoPi;
    if (r <= -std::numbers::pi) r += twoPi;
    return r;
}
} // namespace

DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double radians) {
    setProp(_rotation, normalizeAngle(radians));
}

void DisplayObject::composeMatrix() const {
    _matrix = Matrix::compose(_x, _y, _scaleX, _scaleY, _skewX, _skewY, _rotation, _pivotX, _pivotY);
    _matrixDirty = false;
}

void DisplayObject::setTransformationMatrix(const Matrix& m) {
    // A dirty matrix is out of date, so comparing with it proves nothing and the change is raised
    // regardless.
    if (_matrixDirty || !(m == _matrix)) DisplayChanges::raise();
    _matrix = m;
    _matrixDirty = false;
    _propertiesStale = true;
}

void DisplayObject::deriveProperties() const {
    _propertiesStale = false;
    const Matrix& m = _matrix;
    // The translation already includes any pivot and cannot be split again, so the pivot reads 0
    // afterwards.
    _pivotX = _pivotY = 0;
    _x = m.tx;
    _y = m.ty;
    _skewX = std::atan2(-m.c, m.d);
    _skewY = std::atan2(m.b, m.a);
    // Near a quarter turn the cosine is almost 0, so the sine divides instead: a=0, b=2, c=-2, d=0
    // gives both skews pi/2 and both scales 2. A mirror (a=-1, d=1) comes out as skewY = pi with
    // positive scales.
    _scaleY = std::abs(std::cos(_skewX)) > 1e-6 ? m.d / std::cos(_skewX) : -m.c / std::sin(_skewX);
    _scaleX = std::abs(std::cos(_skewY)) > 1e-6 ? m.a / std::cos(_skewY) : m.b / std::sin(_skewY);
    if (std::abs(_skewX - _skewY) < 1e-9) {
        _rotation = _skewX;
        _skewX = _skewY = 0;
    } else {
        _rotation = 0;
    }
}

const DisplayObject* DisplayObject::parentObject() const {
    return _parent;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* node = this;
    while (node->_parent)
        node = node->_parent;
    return node;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return Matrix::identity();
    Matrix toTarget = Matrix::identity();
    for (const DisplayObject* node = this; node; node = node->_parent) {
        if (node == targetSpace) return toTarget;
        toTarget = toTarget.then(node->transformationMatrix());
    }
    // The root's own matrix is included by now: a node at x 10 in a root at x 5 has its origin at
    // 15.
    if (!targetSpace) return toTarget;
    // Not an ancestor: go through the stage and back down.
    return toTarget.then(targetSpace->getTransformationMatrix(nullptr).inverted());
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    const Rectangle local = localContentBounds();
    const Matrix m = getTransformationMatrix(targetSpace);
    // All four corners are needed because a rotation can make any of them the extreme one.
    const Point corners[4] = {
        m.transformPoint(local.left(), local.top()), m.transformPoint(local.right(), local.top()),
        m.transformPoint(local.left(), local.bottom()), m.transformPoint(local.right(), local.bottom())};
    double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Point DisplayObject::localToGlobal(const Point& local) const {
    return getTransformationMatrix(nullptr).transformPoint(local);
}

Point DisplayObject::globalToLocal(const Point& global) const {
    return getTransformationMatrix(nullptr).inverted().transformPoint(global);
}

DisplayObjectPtr DisplayObject::hitTest(const Point& local) {
    if (!_visible || !_touchable) return nullptr;
    if (localContentBounds().contains(local.x, local.y)) return shared_from_this();
    return nullptr;
}

void DisplayObject::removeFromParent() {
    // If the parent held the last reference, this object is gone once the statement ends, so
    // nothing may use it afterwards.
    if (_parent) _parent->removeChild(this);
}

void DisplayObject::render(RenderTarget&, const RenderState&) {}

bool DisplayObject::dispatchEvent(Event& event) {
    setTarget(event, this);
    if (!event.bubbles()) {
        invokeListeners(event);
        return !event.isDefaultPrevented();
    }
    // The chain is fixed before any listener runs and held alive while they run.
    std::vector<DisplayObjectPtr> chain;
    std::vector<DisplayObject*> rawChain;
    for (DisplayObject* node = this; node; node = node->_parent) {
        auto held = node->weak_from_this().lock();
        if (held) chain.push_back(held);
        rawChain.push_back(node);
    }
    const bool allHeld = chain.size() == rawChain.size();
    for (std::size_t i = 0; i < rawChain.size(); ++i) {
        // A node without a shared owner cannot be held, so in such a chain a false result ends the
        // walk before the next raw pointer is used.
        if (!rawChain[i]->invokeListeners(event) && !allHeld) break;
        if (event.isPropagationStopped()) break;
    }
    return !event.isDefaultPrevented();
}

void DisplayObject::dispose() {
    removeAllEventListeners();
}

} // namespace platform
