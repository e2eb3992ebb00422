#pragma once

#include "platform/EventDispatcher.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/Geometry.h"
#include "platform/display/Matrix.h"
#include "platform/display/RenderTarget.h"

#include <memory>
#include <string>

namespace platform {

class DisplayObjectContainer;

// A node of the display tree. Nodes are held by shared_ptr: a parent owns its children and a
// controller may keep a reference to a node it shows. The parent link is not owning.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    double x() const { return derived()._x; }
    double y() const { return derived()._y; }
    double pivotX() const { return derived()._pivotX; }
    double pivotY() const { return derived()._pivotY; }
    double scaleX() const { return derived()._scaleX; }
    double scaleY() const { return derived()._scaleY; }
    double skewX() const { return derived()._skewX; }
    double skewY() const { return derived()._skewY; }
    double rotation() const { return derived()._rotation; }
    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    bool touchable() const { return _touchable; }
    const std::string& name() const { return _name; }

    void setX(double v) { setProp(_x, v); }
    void setY(double v) { setProp(_y, v); }
    void setPosition(double px, double py) {
        setX(px);
        setY(py);
    }
    void setPivotX(double v) { setProp(_pivotX, v); }
    void setPivotY(double v) { setProp(_pivotY, v); }
    void setScaleX(double v) { setProp(_scaleX, v); }
    void setScaleY(double v) { setProp(_scaleY, v); }
    void setScale(double v) {
        setScaleX(v);
        setScaleY(v);
    }
    void setSkewX(double v) { setProp(_skewX, v); }
    void setSkewY(double v) { setProp(_skewY, v); }
    void setRotation(double radians);
    void setAlpha(double v) { setDrawn(_alpha, v < 0 ? 0 : (v > 1 ? 1 : v)); }
    void setVisible(bool v) { setDrawn(_visible, v); }
    void setTouchable(bool v) { _touchable = v; }
    void setName(std::string n) { _name = std::move(n); }

    const ColorTransform& colorTransform() const { return _color; }
    void setColorTransform(const ColorTransform& ct) { setDrawn(_color, ct); }

    // The matrix from local to parent space. Setting it keeps it exactly and derives the properties.
    const Matrix& transformationMatrix() const {
        if (_matrixDirty) composeMatrix();
        return _matrix;
    }
    void setTransformationMatrix(const Matrix& m);
    // The matrix from local space to `targetSpace` (null: the stage, i.e. the root of the tree).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;

    // Bounds in the target space (null: the stage).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    double width() const { return getBounds(parentObject()).width; }
    double height() const { return getBounds(parentObject()).height; }

    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;

    // The topmost touchable visible object under a point given in this object's space.
    virtual std::shared_ptr<DisplayObject> hitTest(const Point& local);

    DisplayObjectContainer* parent() const { return _parent; }
    const DisplayObject* parentObject() const;
    // The top of the tree this object belongs to.
    const DisplayObject* root() const;
    void removeFromParent();

    // Draws this object into `target` with the state inherited from its parents.
    virtual void render(RenderTarget& target, const RenderState& parentState);

    // Bubbling events travel to the parents (target first); others stay on this object.
    bool dispatchEvent(Event& event) override;

    // Frees what the object holds beyond memory (listeners; containers also their children).
    virtual void dispose();

protected:
    // Size of the object's own content in local space (empty for containers).
    virtual Rectangle localContentBounds() const { return {}; }
    // Inline: every drawn object asks both in every frame it is drawn.
    bool isRenderable() const {
        if (!_visible || !(_alpha > 0)) return false;
        // A scale is 0 exactly when its column of the matrix is (0, 0).
        if (_propertiesStale) return (_matrix.a != 0 || _matrix.b != 0) && (_matrix.c != 0 || _matrix.d != 0);
        return _scaleX != 0 && _scaleY != 0;
    }
    RenderState childState(const RenderState& parentState) const {
        RenderState state;
        state.matrix = transformationMatrix().then(parentState.matrix);
        state.alpha = parentState.alpha * _alpha;
        state.color = _color.isIdentity() ? parentState.color : parentState.color.after(_color);
        return state;
    }
    // Sets a field that changes what is drawn, raising DisplayChanges when it does.
    template <class T> static void setDrawn(T& field, const T& value) {
        if (field != value) {
            field = value;
            DisplayChanges::raise();
        }
    }

private:
    friend class DisplayObjectContainer;
    void setProp(double& field, double v) {
        derived();
        if (field != v) {
            field = v;
            _matrixDirty = true;
            DisplayChanges::raise();
        }
    }
    // The properties, derived from a matrix that was set whole, once something asks for them:
    // armatures set every bone's matrix every frame and seldom read the properties back.
    const DisplayObject& derived() const {
        if (_propertiesStale) deriveProperties();
        return *this;
    }
    void deriveProperties() const;
    void composeMatrix() const;

    mutable double _x = 0, _y = 0, _pivotX = 0, _pivotY = 0;
    mutable double _scaleX = 1, _scaleY = 1, _skewX = 0, _skewY = 0, _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    std::string _name;
    ColorTransform _color;
    mutable Matrix _matrix;
    mutable bool _matrixDirty = false;
    mutable bool _propertiesStale = false;
    DisplayObjectContainer* _parent = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace platform
