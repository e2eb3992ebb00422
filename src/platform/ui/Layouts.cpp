/*
 * Computes where the children of a LayoutGroup go. LayoutGroup::validate calls apply with the
 * explicit sizes, NaN where unset; each layout measures the children in the group's coordinates,
 * works out positions and moves them through placeAt. The anchor and linear layouts may first
 * resize children by their layout data, while the tiled, flow and waterfall layouts only move
 * them. Apart from the anchor layout, they give invisible children no place and no gap.
 */
#include "platform/ui/Layouts.h"

#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {
// An unset size is NaN, which is unequal even to itself, so comparing with kUnset would not work.
bool set(double v) {
    return !std::isnan(v);
}

// Moves `child` so that its bounds in the group begin at (x, y), whatever its pivot.
void placeAt(DisplayObject& child, const LayoutGroup& group, double x, double y, bool moveX, bool moveY) {
    // Shifts by the distance between the wanted and the present edge. With x = 50, bounds starting
    // at 40 and a target of 10, the child gets x = 20 and its bounds start at 10.
    const Rectangle b = child.getBounds(&group);
    if (moveX) child.setX(child.x() + x - b.x);
    if (moveY) child.setY(child.y() + y - b.y);
}
} // namespace

void AnchorLayout::apply(LayoutGroup& group, double width, double height) {
    if (!set(width) || !set(height)) {
        // Names the base class version on purpose: LayoutGroup::getBounds would call validate
        // again and mix in the explicit box.
        const Rectangle covered =
            static_cast<const DisplayObjectContainer&>(group).DisplayObjectContainer::getBounds(&group);
        if (!set(width)) width = std::max(0.0, covered.right());
        if (!set(height)) height = std::max(0.0, covered.bottom());
    }
    for (const auto& childPtr : group.children()) {
        auto* data = dynamic_cast<AnchorLayoutData*>(group.layoutData(childPtr.get()));
        // A child without anchor data keeps its place and size.
        if (!data) continue;
        DisplayObject& child = *childPtr;
        Rectangle b = child.getBounds(&group);
        double w = b.width, h = b.height;
        if (set(data->percentWidth)) w = width * data->percentWidth / 100;
        if (set(data->percentHeight)) h = height * data->percentHeight / 100;
        // Comes after the percentages, so two opposite edges win over them: in a width of 300,
        // left 10 and right 20 give 270.
        if (set(data->left) && set(data->right)) w = width - data->left - data->right;
        if (set(data->top) && set(data->bottom)) h = height - data->top - data->bottom;
        if (w != b.width || h != b.height) {
            setDisplaySize(child, w, h);
            // Measured again because the resize can change where the bounds begin, and the right
            // and centre cases below need the size the child really has.
            b = child.getBounds(&group);
        }
        double x = b.x, y = b.y;
        bool moveX = true, moveY = true;
        // The first edge that is set decides: left, then right, then centre. For a width of 300
        // and a child 50 wide, right 20 gives x = 230 and a centre offset of 5 gives 130. With
        // none set, the child is not moved on this axis.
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
    // An unset width or height stays NaN through the subtraction and is replaced further down,
    // once the content has been measured.
    double innerW = width - paddingLeft - paddingRight;
    double innerH = height - paddingTop - paddingBottom;
    // Percent sizes first, so the row's length is known before anything is placed.
    for (const auto& child : children) {
        double pw = kUnset, ph = kUnset;
        // Either kind of layout data works in either direction, as both carry the same two
        // percentages.
        if (auto* d = dynamic_cast<HorizontalLayoutData*>(group.layoutData(child.get())))
            pw = d->percentWidth, ph = d->percentHeight;
        else if (auto* v = dynamic_cast<VerticalLayoutData*>(group.layoutData(child.get())))
            pw = v->percentWidth, ph = v->percentHeight;
        if (!set(pw) && !set(ph)) continue;
        const Rectangle b = child->getBounds(&group);
        // Percentages are of the whole inner box, without taking off siblings or gaps: two
        // children of 50 percent in 200 get 100 each. A side without a percentage keeps its
        // measured size.
        setDisplaySize(*child, set(pw) ? innerW * pw / 100 : b.width, set(ph) ? innerH * ph / 100 : b.height);
    }
    double length = 0, across = 0;
    int placed = 0;
    for (const auto& child : children) {
        if (!child->visible()) continue;
        const Rectangle b = child->getBounds(&group);
        // The old value of `placed` is tested, so every visible child but the first adds a gap:
        // widths 20 and 30 with gap 5 give 55.
        length += (_horizontal ? b.width : b.height) + (placed++ ? gap : 0);
        across = std::max(across, _horizontal ? b.height : b.width);
    }
    // Without an explicit box the group is as large as its content.
    if (!set(innerW)) innerW = _horizontal ? length : across;
    if (!set(innerH)) innerH = _horizontal ? across : length;
    double pos;
    if (_horizontal) {
        pos = paddingLeft;
        // Along the row the alignment shifts the whole block once: an inner width of 100 and a
        // length of 60 start it 20 further for centre and 40 for right. Content longer than the
        // box gives a negative shift.
        if (horizontalAlign == HorizontalAlign::CENTER) pos += (innerW - length) / 2;
        if (horizontalAlign == HorizontalAlign::RIGHT) pos += innerW - length;
    } else {
        pos = paddingTop;
        if (verticalAlign == VerticalAlign::MIDDLE) pos += (innerH - length) / 2;
        if (verticalAlign == VerticalAlign::BOTTOM) pos += innerH - length;
    }
    for (const auto& child : children) {
        if (!child->visible()) continue;
        // Across the row each child is aligned by itself, so its own size is needed here.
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

namespace {
// The pointers do not own the children; they are good only while the group keeps them, which is
// enough within one apply.
std::vector<DisplayObject*> visibleChildren(const LayoutGroup& group) {
    std::vector<DisplayObject*> out;
    for (const auto& child : group.children())
        if (child->visible()) out.push_back(child.get());
    return out;
}
} // namespace

void TiledLayout::apply(LayoutGroup& group, double width, double height) {
    const auto children = visibleChildren(group);
    if (children.empty()) return;
    // All tiles share one size, the greatest width and the greatest height, which may come from
    // different children.
    double tileW = 0, tileH = 0;
    for (auto* child : children) {
        const Rectangle b = child->getBounds(&group);
        tileW = std::max(tileW, b.width);
        tileH = std::max(tileH, b.height);
    }
    // How many tiles fit along the wrapping direction; at least one, all of them when unbounded.
    const double room = _rows ? width - paddingLeft - paddingRight : height - paddingTop - paddingBottom;
    const double tile = _rows ? tileW + horizontalGap : tileH + verticalGap;
    const double gap = _rows ? horizontalGap : verticalGap;
    std::size_t perLine = children.size();
    // The last tile in a line needs no gap after it, so one gap is added to the room: for room
    // 100, tiles of 30 and gap 5, 105 / 35 gives 3. The test for a positive tile keeps the
    // division from being by zero.
    if (set(room) && tile > 0)
        perLine = static_cast<std::size_t>(std::max(1.0, std::floor((room + gap) / tile)));
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With three per line, index 5 is the third tile of the second line: column 2, row 1 for
        // rows, but column 1, row 2 for columns.
        const std::size_t along = i % perLine, line = i / perLine;
        const std::size_t col = _rows ? along : line, row = _rows ? line : along;
        const Rectangle b = children[i]->getBounds(&group);
        // A child smaller than the tile is centred in it on both axes.
        const double x =
            paddingLeft + static_cast<double>(col) * (tileW + horizontalGap) + (tileW - b.width) / 2;
        const double y =
            paddingTop + static_cast<double>(row) * (tileH + verticalGap) + (tileH - b.height) / 2;
        placeAt(*children[i], group, x, y, true, true);
    }
}

// The height is not used: rows are stacked from the top padding down, however tall they get.
void FlowLayout::apply(LayoutGroup& group, double width, double) {
    const auto children = visibleChildren(group);
    const double room = set(width) ? width - paddingLeft - paddingRight : kUnset;
    // Rows first, so each can be aligned once its width and height are known.
    struct Row {
        std::vector<DisplayObject*> items;
        double width = 0, height = 0;
    };
    // Starts with one empty row so that back() is valid for the first child.
    std::vector<Row> rows(1);
    for (auto* child : children) {
        const Rectangle b = child->getBounds(&group);
        Row* row = &rows.back();
        const double needed = row->items.empty() ? b.width : row->width + horizontalGap + b.width;
        // An empty row takes its child whatever the width, so one wider than the room gets a row
        // to itself. With room 100 and gap 10, widths 40 and 40 fill 90 and a third child of 30
        // starts a new row.
        if (!row->items.empty() && set(room) && needed > room) {
            rows.emplace_back();
            // Adding a row can move the vector's storage, so the old pointer must not be used any
            // more.
            row = &rows.back();
        }
        row->width = row->items.empty() ? b.width : row->width + horizontalGap + b.width;
        row->height = std::max(row->height, b.height);
        row->items.push_back(child);
    }
    double widest = 0;
    for (const auto& row : rows)
        widest = std::max(widest, row.width);
    // Without an explicit width the rows are aligned against the widest of them.
    const double boxW = set(room) ? room : widest;
    double y = paddingTop;
    for (const auto& row : rows) {
        double x = paddingLeft;
        if (horizontalAlign == HorizontalAlign::CENTER) x += (boxW - row.width) / 2;
        if (horizontalAlign == HorizontalAlign::RIGHT) x += boxW - row.width;
        for (auto* child : row.items) {
            const Rectangle b = child->getBounds(&group);
            double cy = y;
            // Vertical alignment works within the height of the child's own row, not within the
            // group.
            if (verticalAlign == VerticalAlign::MIDDLE) cy += (row.height - b.height) / 2;
            if (verticalAlign == VerticalAlign::BOTTOM) cy += row.height - b.height;
            placeAt(*child, group, x, cy, true, true);
            x += b.width + horizontalGap;
        }
        y += row.height + verticalGap;
    }
}

void WaterfallLayout::apply(LayoutGroup& group, double width, double) {
    const auto children = visibleChildren(group);
    if (children.empty()) return;
    // All columns are as wide as the widest visible child.
    double columnWidth = 0;
    for (auto* child : children)
        columnWidth = std::max(columnWidth, child->getBounds(&group).width);
    const double room = width - paddingLeft - paddingRight;
    // A requested count of at least 1 goes before the count that fits, and its fraction is cut
    // off, so 2.7 means 2. With neither a count nor a width there is one column.
    std::size_t columns = 1;
    // A count from a file is capped by the children there are, so no file can ask for millions.
    if (set(requestedColumnCount) && requestedColumnCount >= 1)
        columns =
            static_cast<std::size_t>(std::min(requestedColumnCount, static_cast<double>(children.size())));
    else if (set(room) && columnWidth + horizontalGap > 0)
        columns = static_cast<std::size_t>(
            std::clamp(std::floor((room + horizontalGap) / (columnWidth + horizontalGap)), 1.0,
                       static_cast<double>(children.size())));
    // Each column brings a gap and the last one is taken off again: three columns of 30 with gap 5
    // are 3 * 35 - 5 = 100 wide.
    const double blockWidth = static_cast<double>(columns) * (columnWidth + horizontalGap) - horizontalGap;
    double left = paddingLeft;
    if (set(room) && horizontalAlign == HorizontalAlign::CENTER) left += (room - blockWidth) / 2;
    if (set(room) && horizontalAlign == HorizontalAlign::RIGHT) left += room - blockWidth;
    std::vector<double> bottoms(columns, paddingTop);
    // Tells an untouched column from one that already holds a child, even one of zero height; only
    // the latter needs a gap.
    std::vector<bool> used(columns, false);
    for (auto* child : children) {
        // Picks the column that ends highest up. min_element returns the first of equals, so ties
        // go to the left and the first child lands in column 0.
        const std::size_t col =
            static_cast<std::size_t>(std::min_element(bottoms.begin(), bottoms.end()) - bottoms.begin());
        const double y = bottoms[col] + (used[col] ? verticalGap : 0);
        placeAt(*child, group, left + static_cast<double>(col) * (columnWidth + horizontalGap), y, true,
                true);
        // With two columns, no padding, gap 5 and heights 50, 20 and 10, the third child goes to
        // column 1 at y = 25 and moves that bottom to 35.
        bottoms[col] = y + child->getBounds(&group).height;
        used[col] = true;
    }
}

} // namespace platform
