#pragma once

#include "platform/display/RenderTarget.h"

// A render target that only counts the vertices it is given: the display tree's work without drawing.
struct CountingTarget : platform::RenderTarget {
    long vertices = 0;
    void drawTriangles(const platform::TextureSource*, const platform::Vertex*, int n, const int*,
                       int) override {
        vertices += n;
    }
};
