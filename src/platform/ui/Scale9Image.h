#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/ui/Sizing.h"

#include <cstdint>
#include <memory>

namespace platform {

class Texture;

// A picture cut in a 3 x 3 grid: corners keep their size, edges stretch one way, the centre both.
// `grid` is the centre cell in the texture's pixels.
class Scale9Image : public DisplayObject, public Resizable {
public:
    Scale9Image(std::shared_ptr<Texture> texture, Rectangle grid);
    void setSize(double width, double height) override;
    double drawnWidth() const { return _width; }
    double drawnHeight() const { return _height; }
    const Rectangle& grid() const { return _grid; }
    void setColor(std::uint32_t color) { setDrawn(_color, color); }
    void render(RenderTarget& target, const RenderState& parentState) override;

protected:
    Rectangle localContentBounds() const override { return {0, 0, _width, _height}; }

private:
    std::shared_ptr<Texture> _texture;
    Rectangle _grid;
    double _width, _height;
    std::uint32_t _color = 0xffffff;
};

// A picture cut in three along one direction: both ends keep their length, the middle stretches.
// `firstRegionSize` is where the middle begins and `secondRegionSize` its length, in texture pixels.
class Scale3Image : public DisplayObject, public Resizable {
public:
    enum class Direction { HORIZONTAL, VERTICAL };
    Scale3Image(std::shared_ptr<Texture> texture, double firstRegionSize, double secondRegionSize,
                Direction direction = Direction::HORIZONTAL);
    void setSize(double width, double height) override;
    double drawnWidth() const { return _width; }
    double drawnHeight() const { return _height; }
    void setColor(std::uint32_t color) { setDrawn(_color, color); }
    void render(RenderTarget& target, const RenderState& parentState) override;

protected:
    Rectangle localContentBounds() const override { return {0, 0, _width, _height}; }

private:
    std::shared_ptr<Texture> _texture;
    double _first, _second;
    Direction _direction;
    double _width, _height;
    std::uint32_t _color = 0xffffff;
};

} // namespace platform
