#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Pixels kept by whatever decoded them (a decoder's own buffer), so that nothing copies them.
struct PixelBlock {
    std::shared_ptr<const void> owner;  // keeps `data` alive
    const std::uint8_t* data = nullptr; // width * height * 4 bytes, RGBA
};

// Pixels that arrive later, from a decode on a worker thread.
class PixelSupply {
public:
    virtual ~PixelSupply() = default;
    // Begins producing the pixels without waiting; calling it again does nothing.
    virtual void start() = 0;
    // Waits for the pixels; an empty block when they could not be made (the supply traces why).
    virtual PixelBlock take() = 0;
};

// Decoded picture in memory (RGBA, 8 bits a channel, not premultiplied). The renderer uploads it
// once when it is first drawn; without a renderer it is only data, so logic tests need no GPU.
// Its size is known from the start; its pixels may come later (a supply), and the first look at
// them waits for them. Sources are used on the game's thread only.
class TextureSource {
public:
    TextureSource(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});
    TextureSource(int width, int height, PixelBlock pixels, std::string name = {});
    TextureSource(int width, int height, std::unique_ptr<PixelSupply> supply, std::string name = {});
    // A copy is another picture with its own identity, uploaded on its own.
    TextureSource(const TextureSource& other);
    TextureSource& operator=(const TextureSource&) = delete;
    ~TextureSource();
    int width() const { return _width; }
    int height() const { return _height; }
    // width * height * 4 bytes; waits for pixels still on their way. Pixels that could not be
    // made are transparent.
    std::span<const std::uint8_t> pixels() const;
    // Lets pixels still on their way start coming, so that the first look waits less.
    void prepare() const;
    // Whether the pixels are here, so that looking at them does not wait.
    bool hasPixels() const { return !_supply; }
    const std::string& name() const { return _name; }
    // Grows every time the pixels change, so an uploaded copy knows it is stale.
    std::uint64_t version() const { return _version; }
    void replacePixels(std::vector<std::uint8_t> rgba);
    // The pixels to change in place, keeping their size; counts as a change of the picture.
    std::vector<std::uint8_t>& editPixels();
    // Never reused by another source in this run, so an uploaded copy can be matched to its source.
    std::uint64_t serial() const { return _serial; }
    // Expires when the source is freed; the renderer drops its uploaded copy then.
    std::weak_ptr<const void> lifetime() const { return _life; }

private:
    std::size_t byteCount() const { return static_cast<std::size_t>(_width) * _height * 4; }
    void adopt(PixelBlock block) const;
    void keepVector(std::vector<std::uint8_t> rgba) const;

    int _width;
    int _height;
    mutable PixelBlock _pixels;
    mutable std::shared_ptr<std::vector<std::uint8_t>> _owned; // behind `_pixels` when kept here
    mutable std::unique_ptr<PixelSupply> _supply;
    std::string _name;
    std::uint64_t _version = 1;
    std::uint64_t _serial;
    std::shared_ptr<const char> _life = std::make_shared<const char>('\0');
};

// A rectangle of a source: a whole picture or an atlas region. `frame` is the untrimmed frame
// (offset of the region inside it and its full size); its size is the texture's logical size.
class Texture {
public:
    Texture(std::shared_ptr<TextureSource> source, Rectangle region, std::string name = {});
    static std::shared_ptr<Texture> fromSource(std::shared_ptr<TextureSource> source);
    static std::shared_ptr<Texture> solid(int width, int height, std::uint32_t rgba);

    const std::shared_ptr<TextureSource>& source() const { return _source; }
    const Rectangle& region() const { return _region; }
    const std::string& name() const { return _name; }

    void setFrame(const Rectangle& frame) {
        _frame = frame;
        _hasFrame = true;
    }
    bool hasFrame() const { return _hasFrame; }
    const Rectangle& frame() const { return _frame; }

    double width() const { return _hasFrame ? _frame.width : _region.width; }
    double height() const { return _hasFrame ? _frame.height : _region.height; }

    // Texture coordinates of the region in the source, 0..1.
    double u0() const { return _region.x / _source->width(); }
    double v0() const { return _region.y / _source->height(); }
    double u1() const { return (_region.x + _region.width) / _source->width(); }
    double v1() const { return (_region.y + _region.height) / _source->height(); }
    // The same as vertices carry them, worked out once: neither the region nor the source's size
    // ever changes.
    struct Coordinates {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };
    const Coordinates& coordinates() const { return _coordinates; }

private:
    std::shared_ptr<TextureSource> _source;
    Rectangle _region;
    std::string _name;
    Rectangle _frame;
    bool _hasFrame = false;
    Coordinates _coordinates;
};

} // namespace platform
