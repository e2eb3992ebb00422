/*
 * Shows a column of rows, one built for each data item, inside a box that scrolls vertically.
 * Changes to the items or to the look of the rows rebuild the row objects, while changes to the
 * gap, box size or scroll position run just the placing step, which recomputes row tops, content
 * height and visibility. Touches feed the same scroll value: a drag writes it, a tap selects a
 * row, and a release past an end starts a tween back into range. The overscrolling flag tells the
 * placing step whether to leave an out-of-range scroll alone, so whatever ends an overscroll has
 * to clear it.
 */
#include "platform/ui/List.h"

#include "platform/tween/Tweener.h"
#include "platform/ui/Scale9Image.h"

#include <algorithm>
#include <cmath>

namespace platform {

// The label is built from _style, not from the parameter, which has already been moved from. This
// relies on _style being declared before _label, since members are initialised in declaration
// order.
DefaultListItemRenderer::DefaultListItemRenderer(ListRowStyle style)
    : _style(std::move(style)), _label(std::make_shared<TextField>(0, _style.rowHeight, "", _style.fontName,
                                                                   _style.fontSize, _style.color)) {
    if (_style.background) {
        _image = std::make_shared<Image>(_style.background);
        addChild(_image);
    }
    // The label and the icon take no touches, so they don't become the target of a touch meant for
    // the row.
    _label->setTouchable(false);
    addChild(_label);
}

// Text comes from the item itself if it is a string, else from its string "label", else from the
// item written out as JSON, so a number 5 shows as 5. May be called again on the same row: the
// icon is then created, swapped or removed to match the new item.
void DefaultListItemRenderer::setData(const nlohmann::json& item, int) {
    if (item.is_string())
        _label->setText(item.get<std::string>());
    else if (item.is_object() && item.contains("label") && item["label"].is_string())
        _label->setText(item["label"].get<std::string>());
    else
        _label->setText(item.dump());
    std::shared_ptr<Texture> icon;
    if (_style.icons && item.is_object() && item.contains("icon") && item["icon"].is_string())
        icon = _style.icons->getTexture(item["icon"].get<std::string>());
    if (icon && !_icon) {
        _icon = std::make_shared<Image>(icon);
        _icon->setTouchable(false);
        // Above the background when there is one, else at the bottom; the label stays on top
        // either way.
        addChildAt(_icon, _image ? 1 : 0);
    } else if (icon) {
        _icon->setTexture(icon);
    } else if (_icon) {
        _icon->removeFromParent();
        _icon.reset();
    }
    placeParts();
}

// Without a background image a selection leaves the row's look unchanged. Without a selected
// texture the normal one stays.
void DefaultListItemRenderer::setSelected(bool selected) {
    if (!_image) return;
    _image->setTexture(selected && _style.selectedBackground ? _style.selectedBackground : _style.background);
    placeParts();
}

void DefaultListItemRenderer::setRowWidth(double width) {
    _width = width;
    placeParts();
}

// Run after each change of width, icon or texture, as all three affect the placing. With a row
// height of 40 and a width of 200, the icon is 32 square at (4, 4), and the label starts at 40 and
// is 160 wide. Without an icon the label takes the full width.
void DefaultListItemRenderer::placeParts() {
    const double h = _style.rowHeight;
    if (_image) _image->setSize(_width, h);
    double textLeft = 0;
    if (_icon) {
        // A square a little smaller than the row, at its left.
        const double side = std::max(0.0, h - 8);
        _icon->setSize(side, side);
        // 4 at the left and 4 more before the text make up the 8 added to the side below.
        _icon->setPosition(4, (h - side) / 2);
        textLeft = side + 8;
    }
    _label->setX(textLeft);
    _label->setSize(std::max(0.0, _width - textLeft), h);
}

List::List(double width, double height)
    : _width(width), _height(height), _content(std::make_shared<DisplayObjectContainer>()) {
    addChild(_content);
    addEventListener(TouchEvent::TOUCH, this, &List::onTouch);
}

// Rows get their new width before they are placed, because a renderer's height may depend on it.
void List::setSize(double width, double height) {
    _width = width;
    _height = height;
    for (auto& r : _renderers)
        r->setRowWidth(width);
    place();
    updateBackground();
}

void List::setBackgroundSkin(std::shared_ptr<Texture> texture) {
    _backgroundTexture = std::move(texture);
    rebuildBackground();
}

void List::setBackgroundGrid(std::optional<Rectangle> grid) {
    _backgroundGrid = grid;
    rebuildBackground();
}

void List::setHideBackgroundWhenEmpty(bool hide) {
    _hideBackgroundWhenEmpty = hide;
    updateBackground();
}

// The picture's class depends on whether a grid is set, so a change of texture or grid replaces
// the object. A null texture leaves the list without a background; the grid is kept for the next
// texture.
void List::rebuildBackground() {
    if (_background) _background->removeFromParent();
    _background.reset();
    if (!_backgroundTexture) return;
    if (_backgroundGrid)
        _background = std::make_shared<Scale9Image>(_backgroundTexture, *_backgroundGrid);
    else
        _background = std::make_shared<Image>(_backgroundTexture);
    // Index 0 puts it under the rows' container.
    addChildAt(_background, 0);
    updateBackground();
}

void List::updateBackground() {
    if (!_background) return;
    setDisplaySize(*_background, _width, _height);
    _background->setVisible(!(_hideBackgroundWhenEmpty && _items.empty()));
}

void List::setItemRendererFactory(RendererFactory factory) {
    _factory = std::move(factory);
    rebuild();
}

// Clears the selection without sending CHANGE, and returns to the top. The selection is reset
// before the rebuild, which marks rows from it, and a running spring is stopped so it can't move
// the new rows.
void List::setDataProvider(std::vector<nlohmann::json> items) {
    _items = std::move(items);
    _selectedIndex = -1;
    _scroll = 0;
    _overscrolling = false;
    Tweener::instance().killTweensOf(this);
    rebuild();
    updateBackground();
}

void List::setRowStyle(RowStyle style) {
    _rowStyle = std::move(style);
    // With a factory set, the style is just stored; it takes effect once the factory is cleared,
    // which rebuilds the rows.
    if (!_factory) rebuild();
}

void List::setGap(double gap) {
    _gap = gap;
    place();
}

void List::rebuild() {
    _content->removeChildren();
    _renderers.clear();
    {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto r = _factory ? _factory() : std::make_shared<DefaultListItemRenderer>(_rowStyle);
            if (!r) continue;
            // Width, data and selection are all set before the rows are placed, since placing
            // measures their heights.
            r->setRowWidth(_width);
            r->setData(_items[i], static_cast<int>(i));
            r->setSelected(static_cast<int>(i) == _selectedIndex);
            _content->addChild(r);
            _renderers.push_back(std::move(r));
        }
    }
    place();
}

// Stacks the rows and applies the scroll. Three rows of 40 with a gap of 5 get tops 0, 45 and 90
// and a content height of 130, so a box of 100 scrolls up to 30. _tops stays parallel to
// _renderers, which the visibility loop and indexAt rely on.
void List::place() {
    _tops.clear();
    double y = 0;
    for (auto& r : _renderers) {
        _tops.push_back(y);
        r->setY(y);
        y += r->getBounds(r.get()).height + _gap;
    }
    // The loop adds a gap after the last row too; it is taken off here.
    _contentHeight = _renderers.empty() ? 0 : y - _gap;
    // Content that shrank may leave the scroll beyond its new end. During an overscroll the clamp
    // is skipped, or the rows could never pass an end.
    if (!_overscrolling) _scroll = std::clamp(_scroll, 0.0, maxScrollPosition());
    _content->setY(-_scroll);
    // Rows wholly outside the box are neither drawn nor touched.
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        const double top = _tops[i] - _scroll;
        const double bottom = top + _renderers[i]->getBounds(_renderers[i].get()).height;
        _renderers[i]->setVisible(bottom > 0 && top < _height);
    }
}

// Setting the current index again sends nothing. The event goes out last, so a listener already
// reads the new index and the rows already show it.
void List::setSelectedIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_items.size())) index = -1;
    if (index == _selectedIndex) return;
    _selectedIndex = index;
    for (std::size_t i = 0; i < _renderers.size(); ++i)
        _renderers[i]->setSelected(static_cast<int>(i) == index);
    dispatchEventWith(CHANGE);
}

// Points into the list's own items, so it must not be kept across setDataProvider. Null when
// nothing is selected.
const nlohmann::json* List::selectedItem() const {
    return _selectedIndex < 0 ? nullptr : &_items[static_cast<std::size_t>(_selectedIndex)];
}

void List::setSelectable(bool selectable) {
    _selectable = selectable;
    // Sends CHANGE if something was selected.
    if (!selectable) setSelectedIndex(-1);
}

double List::maxScrollPosition() const {
    return std::max(0.0, _contentHeight - _height);
}

// Ends a running spring first, as its next step would overwrite the position. NaN or infinity
// scrolls to the top.
void List::setScrollPosition(double position) {
    Tweener::instance().killTweensOf(this);
    _overscrolling = false;
    _scroll = std::isfinite(position) ? std::clamp(position, 0.0, maxScrollPosition()) : 0;
    place();
}

// With a maximum of 30, a position of 50 puts the rows at 40, and one of -20 at -10. Without
// elastic edges, or for a non-finite position, the clamped path is taken.
void List::scrollFreely(double position) {
    if (!_elastic || !std::isfinite(position)) return setScrollPosition(position);
    const double max = maxScrollPosition();
    // Past an end the rows follow at half the finger's pace.
    if (position < 0)
        position /= 2;
    else if (position > max)
        position = max + (position - max) / 2;
    _overscrolling = true;
    _scroll = position;
    place();
}

// Tweens the scroll to the nearest end: from 40 with a maximum of 30, to 30. The overscrolling
// flag stays set until the tween finishes, so that placing doesn't snap the rows back at the first
// step.
void List::springBack() {
    const double target = std::clamp(_scroll, 0.0, maxScrollPosition());
    if (target == _scroll) {
        _overscrolling = false;
        return;
    }
    TweenChannel channel{"scrollPosition", [this] { return _scroll; },
                         [this](double v) {
                             _scroll = v;
                             place();
                         },
                         target};
    // The tween ends with the list; its end settles the scroll exactly within bounds.
    Tweener::instance().tween(this, weak_from_this(), SPRING_SECONDS, {std::move(channel)},
                              TweenOptions().then([this] {
                                  _overscrolling = false;
                                  place();
                              }));
}

std::shared_ptr<ListItemRenderer> List::rendererAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_renderers.size())) return nullptr;
    return _renderers[static_cast<std::size_t>(index)];
}

// Takes a point in global coordinates and gives -1 outside the box or in a gap. With rows of 40
// and a gap of 5, y = 42 hits nothing and y = 45 hits row 1.
int List::indexAt(const Point& global) const {
    const Point local = globalToLocal(global);
    if (!Rectangle{0, 0, _width, _height}.contains(local.x, local.y)) return -1;
    const double y = local.y + _scroll;
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        const double h = _renderers[i]->getBounds(_renderers[i].get()).height;
        if (y >= _tops[i] && y < _tops[i] + h) return static_cast<int>(i);
    }
    return -1;
}

void List::onTouch(TouchEvent& touch) {
    switch (touch.phase()) {
    case TouchPhase::BEGAN:
        _touching = true;
        _dragging = false;
        _touchId = touch.touchId();
        _touchStartY = touch.global().y;
        // A finger stops the spring where it is.
        Tweener::instance().killTweensOf(this);
        // Caught past an end: where the finger would have put the rows at the half pace.
        _scrollAtStart = _scroll < 0 ? _scroll * 2
                         : _scroll > maxScrollPosition()
                             ? maxScrollPosition() + (_scroll - maxScrollPosition()) * 2
                             : _scroll;
        break;
    case TouchPhase::MOVED: {
        if (!_touching || touch.touchId() != _touchId) break;
        // Drags are measured in the list's own space so a scaled list scrolls with the finger.
        const Point start = globalToLocal({touch.global().x, _touchStartY});
        const Point now = globalToLocal(touch.global());
        const double dy = now.y - start.y;
        // Once past the threshold the touch remains a drag, even if the finger returns to its
        // start, so its release selects nothing.
        if (std::abs(dy) >= DRAG_THRESHOLD) _dragging = true;
        // A finger moving down gives a positive dy and lowers the scroll. Caught at -20, the start
        // counts as -40; 10 further down gives -50, halved to -25, so the rows don't jump.
        if (_dragging) scrollFreely(_scrollAtStart - dy);
        break;
    }
    case TouchPhase::ENDED:
        if (!_touching || touch.touchId() != _touchId) break;
        _touching = false;
        if (!_dragging && _selectable) {
            const int index = indexAt(touch.global());
            if (index >= 0) setSelectedIndex(index);
        }
        _dragging = false;
        // Also covers a finger that caught the spring and lifted without dragging: the flag is
        // still set, so the spring starts again.
        if (_overscrolling) springBack();
        break;
    case TouchPhase::HOVER:
        break;
    }
}

// Measures the box, not the rows, so scrolling doesn't change it. All four corners are transformed
// because under a rotation any of them may be the outermost.
Rectangle List::getBounds(const DisplayObject* targetSpace) const {
    const Matrix m = getTransformationMatrix(targetSpace);
    const Point c[4] = {m.transformPoint(0, 0), m.transformPoint(_width, 0), m.transformPoint(0, _height),
                        m.transformPoint(_width, _height)};
    double l = c[0].x, r = l, t = c[0].y, b = t;
    for (const auto& p : c)
        l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
    return {l, t, r - l, b - t};
}

DisplayObjectPtr List::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    if (!Rectangle{0, 0, _width, _height}.contains(local.x, local.y)) return nullptr;
    if (auto hit = DisplayObjectContainer::hitTest(local)) return hit;
    // Gaps and empty space below the rows count as the list itself, so a drag can begin there.
    return shared_from_this();
}

} // namespace platform
