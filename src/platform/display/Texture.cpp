/*
 * Holds pictures as RGBA bytes, and textures as rectangles cut out of them. A source gets its
 * pixels from a vector, a decoder's block or a supply; the first `pixels` call empties the supply,
 * and from then on `_pixels` points at the bytes, whoever owns them. `_owned` is set only while
 * those bytes sit in a vector of the source's own, which is what `editPixels` hands out. Changing
 * the picture raises `_version` and `DisplayChanges`; filling in awaited pixels does not.
 */
#include "platform/display/Texture.h"

#include "platform/display/DisplayChanges.h"

#include <atomic>
#include <utility>

namespace platform {

namespace {
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
} // namespace

TextureSource::TextureSource(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : _width(width), _height(height), _name(std::move(name)), _serial(nextSerial()) {
    keepVector(std::move(rgba));
}

TextureSource::TextureSource(int width, int height, PixelBlock pixels, std::string name)
    : _width(width), _height(height), _name(std::move(name)), _serial(nextSerial()) {
    adopt(std::move(pixels));
}

TextureSource::TextureSource(int width, int height, std::unique_ptr<PixelSupply> supply, std::string name)
    : _width(width), _height(height), _supply(std::move(supply)), _name(std::move(name)),
      _serial(nextSerial()) {
    if (!_supply) keepVector({});
}

TextureSource::TextureSource(const TextureSource& other)
    : _width(other._width), _height(other._height), _name(other._name), _serial(nextSerial()) {
    const auto px = other.pixels();
    keepVector(std::vector<std::uint8_t>(px.begin(), px.end()));
}

TextureSource::~TextureSource() = default;

void TextureSource::keepVector(std::vector<std::uint8_t> rgba) const {
    // Pads a short buffer with zeros and cuts a long one, so that `pixels` can count on
    // `byteCount` bytes: a 2 x 2 picture given 12 bytes gets one transparent pixel.
    rgba.resize(byteCount(), 0);
    _owned = std::make_shared<std::vector<std::uint8_t>>(std::move(rgba));
    _pixels = {_owned, _owned->data()};
}

void TextureSource::adopt(PixelBlock block) const {
    if (block.data && block.owner) {
        _pixels = std::move(block);
        // With no vector here, `editPixels` knows the bytes are borrowed and copies them before
        // handing them out.
        _owned.reset();
    } else {
        keepVector({});
    }
}

std::vector<std::uint8_t>& TextureSource::editPixels() {
    if (!_owned) {
        const auto px = pixels();
        keepVector(std::vector<std::uint8_t>(px.begin(), px.end()));
    }
    // Counted at the call, before the caller writes, so each later round of changes needs a new
    // call.
    ++_version;
    DisplayChanges::raise();
    return *_owned;
}

std::span<const std::uint8_t> TextureSource::pixels() const {
    if (_supply) {
        auto supply = std::move(_supply);
        adopt(supply->take());
    }
    return {_pixels.data, byteCount()};
}

void TextureSource::prepare() const {
    if (_supply) _supply->start();
}

void TextureSource::replacePixels(std::vector<std::uint8_t> rgba) {
    // A supply left in place would overwrite the new pixels at the next look.
    _supply.reset();
    keepVector(std::move(rgba));
    ++_version;
    DisplayChanges::raise();
}

Texture::Texture(std::shared_ptr<TextureSource> source, Rectangle region, std::string name)
    : _source(std::move(source)), _region(region), _name(std::move(name)) {
    // The coordinates divide by the source's size, so without a source they stay 0.
    if (_source)
        _coordinates = {static_cast<float>(u0()), static_cast<float>(v0()), static_cast<float>(u1()),
                        static_cast<float>(v1())};
}

std::shared_ptr<Texture> Texture::fromSource(std::shared_ptr<TextureSource> source) {
    Rectangle all{0, 0, static_cast<double>(source->width()), static_cast<double>(source->height())};
    auto name = source->name();
    return std::make_shared<Texture>(std::move(source), all, std::move(name));
}

std::shared_ptr<Texture> Texture::solid(int width, int height, std::uint32_t rgba) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
    // The colour is read as 0xRRGGBBAA: 0xFF000080 is stored as FF 00 00 80, a half transparent
    // red.
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<std::uint8_t>(rgba >> 24);
        px[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        px[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        px[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return fromSource(std::make_shared<TextureSource>(width, height, std::move(px)));
}

} // namespace platform
