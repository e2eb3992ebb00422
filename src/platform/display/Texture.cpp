#include "platform/display/Texture.h"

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
    : _width(width), _height(height), _rgba(std::move(rgba)), _name(std::move(name)), _serial(nextSerial()) {
    _rgba.resize(static_cast<std::size_t>(width) * height * 4, 0);
}

TextureSource::TextureSource(const TextureSource& other)
    : _width(other._width), _height(other._height), _rgba(other._rgba), _name(other._name),
      _serial(nextSerial()) {}

void TextureSource::replacePixels(std::vector<std::uint8_t> rgba) {
    _rgba = std::move(rgba);
    _rgba.resize(static_cast<std::size_t>(_width) * _height * 4, 0);
    ++_version;
}

Texture::Texture(std::shared_ptr<TextureSource> source, Rectangle region, std::string name)
    : _source(std::move(source)), _region(region), _name(std::move(name)) {}

std::shared_ptr<Texture> Texture::fromSource(std::shared_ptr<TextureSource> source) {
    Rectangle all{0, 0, static_cast<double>(source->width()), static_cast<double>(source->height())};
    auto name = source->name();
    return std::make_shared<Texture>(std::move(source), all, std::move(name));
}

std::shared_ptr<Texture> Texture::solid(int width, int height, std::uint32_t rgba) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<std::uint8_t>(rgba >> 24);
        px[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        px[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        px[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return fromSource(std::make_shared<TextureSource>(width, height, std::move(px)));
}

} // namespace platform
