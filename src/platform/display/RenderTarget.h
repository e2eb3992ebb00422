#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Matrix.h"

#include <cstdint>

namespace platform {

class TextureSource;

// Position in the target's pixels, colour, texture coordinates: the renderer hands them on as they
// are, without converting them.
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

// Where the display tree draws. The SDL renderer batches consecutive calls with the same source.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    // `source` null draws untextured triangles in the vertex colours.
    virtual void drawTriangles(const TextureSource* source, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    // Quads of four corners each (top left, top right, bottom left, bottom right), as
    // makeQuadVertices writes them; the same as drawing each through drawTriangles.
    virtual void drawQuads(const TextureSource* source, const Vertex* vertices, int quadCount);
};

// What a display object inherits from its parents while drawing.
struct RenderState {
    Matrix matrix; // local to stage
    double alpha = 1;
    ColorTransform color;
};

} // namespace platform
