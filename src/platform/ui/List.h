#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/text/TextField.h"
#include "platform/ui/Sizing.h"
#include "platform/ui/TextureProvider.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Draws one item of a list. The list hands it its item and tells it when it is selected.
class ListItemRenderer : public DisplayObjectContainer {
public:
    virtual void setData(const nlohmann::json& item, int index) = 0;
    virtual void setSelected(bool selected) = 0;
    virtual void setRowWidth(double width) = 0;
};

// How the default rows of a list look.
struct ListRowStyle {
    std::shared_ptr<Texture> background, selectedBackground;
    std::string fontName;
    double fontSize = 0;
    std::uint32_t color = 0xffffff;
    double rowHeight = 40;
    // Where an item's "icon" (a texture name) is looked up; none draws no icons.
    std::shared_ptr<TextureProvider> icons;
};

// A row with a background (a texture, another when selected), the item's "icon" at its left when
// it names one, and the item's "label" (or the item itself when it is a text) in a text field.
class DefaultListItemRenderer : public ListItemRenderer {
public:
    explicit DefaultListItemRenderer(ListRowStyle style);
    void setData(const nlohmann::json& item, int index) override;
    void setSelected(bool selected) override;
    void setRowWidth(double width) override;
    TextField& label() { return *_label; }
    const std::shared_ptr<Image>& icon() const { return _icon; }

private:
    void placeParts();

    ListRowStyle _style;
    std::shared_ptr<Image> _image;
    std::shared_ptr<Image> _icon;
    std::shared_ptr<TextField> _label;
    double _width = 0;
};

// A vertical list of items in a box: one item may be selected by a tap, and the items scroll by
// dragging. Items outside the box are not drawn and cannot be touched. Sends CHANGE when the
// selection changes. An optional background picture covers the box under the rows.
class List : public DisplayObjectContainer, public Resizable {
public:
    static constexpr const char* CHANGE = "change";
    // A drag shorter than this is a tap.
    static constexpr double DRAG_THRESHOLD = 8;
    // With elastic edges, how long the rows take to spring back after a drag past an end.
    static constexpr double SPRING_SECONDS = 0.25;
    using RendererFactory = std::function<std::shared_ptr<ListItemRenderer>()>;

    // How the default rows look (used while no renderer factory is set).
    using RowStyle = ListRowStyle;

    List(double width = 0, double height = 0);
    const RowStyle& rowStyle() const { return _rowStyle; }
    void setRowStyle(RowStyle style);

    void setSize(double width, double height) override;
    double boxWidth() const { return _width; }
    double boxHeight() const { return _height; }
    void setItemRendererFactory(RendererFactory factory);
    void setDataProvider(std::vector<nlohmann::json> items);
    const std::vector<nlohmann::json>& dataProvider() const { return _items; }
    void setGap(double gap);

    int selectedIndex() const { return _selectedIndex; }
    // -1 (or any index out of range) clears the selection.
    void setSelectedIndex(int index);
    const nlohmann::json* selectedItem() const;
    bool isSelectable() const { return _selectable; }
    void setSelectable(bool selectable);

    double scrollPosition() const { return _scroll; }
    double maxScrollPosition() const;
    // Clamped to [0, maxScrollPosition].
    void setScrollPosition(double position);

    // Stretched over the box, cut 3 x 3 when a grid (its centre cell, in the picture's pixels) is given.
    void setBackgroundSkin(std::shared_ptr<Texture> texture);
    void setBackgroundGrid(std::optional<Rectangle> grid);
    const std::shared_ptr<DisplayObject>& background() const { return _background; }
    // While set, the background is hidden as long as there are no items.
    void setHideBackgroundWhenEmpty(bool hide);
    // While set, a drag past either end moves the rows at half the finger's pace, and they spring
    // back into place when the finger lifts.
    void setElasticEdges(bool elastic) { _elastic = elastic; }
    bool hasElasticEdges() const { return _elastic; }

    std::shared_ptr<ListItemRenderer> rendererAt(int index) const;
    void onTouch(TouchEvent& touch);

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObjectPtr hitTest(const Point& local) override;

private:
    void rebuild();
    void place();
    void rebuildBackground();
    void updateBackground();
    // Scrolls to `position`, which a drag with elastic edges may take past the ends.
    void scrollFreely(double position);
    void springBack();
    int indexAt(const Point& global) const;

    double _width, _height;
    double _gap = 0;
    RendererFactory _factory;
    RowStyle _rowStyle;
    std::vector<nlohmann::json> _items;
    std::shared_ptr<DisplayObjectContainer> _content;
    std::vector<std::shared_ptr<ListItemRenderer>> _renderers;
    std::vector<double> _tops;
    double _contentHeight = 0;
    int _selectedIndex = -1;
    bool _selectable = true;
    double _scroll = 0;
    bool _elastic = false;
    bool _overscrolling = false;
    std::shared_ptr<Texture> _backgroundTexture;
    std::optional<Rectangle> _backgroundGrid;
    std::shared_ptr<DisplayObject> _background;
    bool _hideBackgroundWhenEmpty = false;
    // The touch being followed.
    bool _touching = false;
    bool _dragging = false;
    int _touchId = -1;
    double _touchStartY = 0;
    double _scrollAtStart = 0;
};

} // namespace platform
