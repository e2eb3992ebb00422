#pragma once

#include "platform/display/DisplayObject.h"

#include <limits>
#include <memory>

namespace platform {

class LayoutGroup;

constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

// What a child tells its group's layout about itself. Unset values are NaN.
class LayoutData {
public:
    virtual ~LayoutData() = default;
};

// Places a child against the edges or the centre of its group; a child anchored on two opposite
// edges stretches between them. Percentages size it to a part of the group.
class AnchorLayoutData : public LayoutData {
public:
    double left = kUnset, right = kUnset, top = kUnset, bottom = kUnset;
    double horizontalCenter = kUnset, verticalCenter = kUnset;
    double percentWidth = kUnset, percentHeight = kUnset;
};

// A child's share of the room in a horizontal or vertical layout.
class HorizontalLayoutData : public LayoutData {
public:
    double percentWidth = kUnset, percentHeight = kUnset;
};
class VerticalLayoutData : public LayoutData {
public:
    double percentWidth = kUnset, percentHeight = kUnset;
};

enum class HorizontalAlign { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

// Arranges the children of a group in a box of width x height (the group's explicit size; NaN
// where it has none, and the layout takes what its children need).
class Layout {
public:
    virtual ~Layout() = default;
    virtual void apply(LayoutGroup& group, double width, double height) = 0;
};
using LayoutPtr = std::shared_ptr<Layout>;

class AnchorLayout : public Layout {
public:
    void apply(LayoutGroup& group, double width, double height) override;
};

// A row (horizontal) or a column (vertical) with a gap between children and padding around them.
class LinearLayout : public Layout {
public:
    double gap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    void setPadding(double all) { paddingTop = paddingRight = paddingBottom = paddingLeft = all; }
    void apply(LayoutGroup& group, double width, double height) override;

protected:
    explicit LinearLayout(bool horizontal) : _horizontal(horizontal) {}

private:
    bool _horizontal;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(true) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(false) {}
};

// The spinner layouts repeat their items endlessly as a list scrolls; a group never scrolls, so
// there they show each child once, in a row or a column like the layouts above.
class HorizontalSpinnerLayout : public LinearLayout {
public:
    HorizontalSpinnerLayout() : LinearLayout(true) {}
};

class VerticalSpinnerLayout : public LinearLayout {
public:
    VerticalSpinnerLayout() : LinearLayout(false) {}
};

// Equal tiles, each the size of the largest child, filled row by row and wrapped at the box's
// width (tiled rows), or column by column and wrapped at its height (tiled columns). Each child is
// centred in its tile.
class TiledLayout : public Layout {
public:
    double horizontalGap = 0, verticalGap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    void setPadding(double all) { paddingTop = paddingRight = paddingBottom = paddingLeft = all; }
    void setGap(double both) { horizontalGap = verticalGap = both; }
    void apply(LayoutGroup& group, double width, double height) override;

protected:
    explicit TiledLayout(bool rows) : _rows(rows) {}

private:
    bool _rows;
};

class TiledRowsLayout : public TiledLayout {
public:
    TiledRowsLayout() : TiledLayout(true) {}
};

class TiledColumnsLayout : public TiledLayout {
public:
    TiledColumnsLayout() : TiledLayout(false) {}
};

// Children at their own sizes, left to right, wrapped onto a new row at the box's width; each row
// aligned across the box and each child within its row.
class FlowLayout : public Layout {
public:
    double horizontalGap = 0, verticalGap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    void setPadding(double all) { paddingTop = paddingRight = paddingBottom = paddingLeft = all; }
    void setGap(double both) { horizontalGap = verticalGap = both; }
    void apply(LayoutGroup& group, double width, double height) override;
};

// Columns as wide as the widest child, each child added to the column that is shortest so far
// (the leftmost of equals). The number of columns is `requestedColumnCount` when above 0, else as
// many as fit across the box (one when the box has no width); the block of columns is aligned
// across the box.
class WaterfallLayout : public Layout {
public:
    double horizontalGap = 0, verticalGap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::LEFT;
    double requestedColumnCount = 0;
    void setPadding(double all) { paddingTop = paddingRight = paddingBottom = paddingLeft = all; }
    void setGap(double both) { horizontalGap = verticalGap = both; }
    void apply(LayoutGroup& group, double width, double height) override;
};

} // namespace platform
