#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

#include <memory>

namespace platform {

// A picture: a texture region drawn at its logical size, tinted by the quad colour (white = none).
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // Changes the picture; the size follows the new texture.
    void setTexture(std::shared_ptr<Texture> texture);
    // Size to draw at; by default the texture's size.
    void readjustSize();
    void render(RenderTarget& target, const RenderState& parentState) override;
    // The four corners render draws under `parentState`; false when nothing would be drawn.
    bool makeVertices(Vertex out[4], const RenderState& parentState) const;

private:
    std::shared_ptr<Texture> _texture;
};

} // namespace platform
