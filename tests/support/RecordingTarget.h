#pragma once

#include "platform/display/RenderTarget.h"

#include <vector>

namespace testsupport {

// Keeps what the display tree hands the renderer: every vertex and each call's picture.
struct RecordingTarget : platform::RenderTarget {
    std::vector<platform::Vertex> vertices;
    std::vector<const platform::TextureSource*> sources;
    int calls = 0;
    void drawTriangles(const platform::TextureSource* s, const platform::Vertex* v, int n, const int*,
                       int) override {
        ++calls;
        sources.push_back(s);
        vertices.insert(vertices.end(), v, v + n);
    }
};

} // namespace testsupport
