/*
 * Splits each quad into two indexed triangles for drawTriangles; a count of zero draws nothing.
 */
#include "platform/display/RenderTarget.h"

#include "platform/display/Quad.h"

namespace platform {

void RenderTarget::drawQuads(const TextureSource* source, const Vertex* vertices, int quadCount) {
    for (int q = 0; q < quadCount; ++q)
        drawTriangles(source, vertices + 4 * q, 4, kQuadIndices, 6);
}

} // namespace platform
