/*
 * Shared helpers for the skeletal tests: they read test data, build atlases over one-colour
 * pictures made in memory, and record drawn batches instead of showing them.
 */
#pragma once

#include "platform/display/RenderTarget.h"
#include "platform/display/Texture.h"
#include "zentho/skeletal/Armature.h"
#include "zentho/skeletal/factorys/BaseFactory.h"
#include "zentho/skeletal/objects/XMLDataParser.h"
#include "zentho/skeletal/textures/GpuTextureAtlas.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace skeletal_test {

// A file that cannot be opened yields an empty string; no error is raised here.
inline std::string readData(const std::string& name) {
    std::ifstream in(std::string(TARNOVEL_TEST_DATA) + "/zentho/skeletal/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A one-colour picture, so a drawn vertex tells which atlas it came from.
inline std::shared_ptr<platform::TextureSource> solidPicture(int w, int h, std::uint32_t rgba,
                                                             const std::string& name) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        // The colour is written as 0xRRGGBBAA, so 0xff0000ff becomes the bytes ff 00 00 ff, opaque
        // red.
        px[i] = rgba >> 24;
        px[i + 1] = (rgba >> 16) & 0xff;
        px[i + 2] = (rgba >> 8) & 0xff;
        px[i + 3] = rgba & 0xff;
    }
    return std::make_shared<platform::TextureSource>(w, h, std::move(px), name);
}

// The picture is 64 by 64 whatever the XML says, so regions should stay within that size.
inline std::shared_ptr<zentho::skeletal::textures::GpuTextureAtlas>
atlas(const std::string& xml, std::uint32_t rgba = 0xffffffff, const std::string& pictureName = "picture") {
    return zentho::skeletal::textures::GpuTextureAtlas::fromData(solidPicture(64, 64, rgba, pictureName), xml,
                                                                 "atlas.xml");
}

// Records every triangle batch drawn.
struct CaptureTarget : platform::RenderTarget {
    struct Batch {
        // Not owned; the texture source must outlive the recorded batch.
        const platform::TextureSource* source;
        std::vector<platform::Vertex> vertices;
    };
    std::vector<Batch> batches;
    void drawTriangles(const platform::TextureSource* source, const platform::Vertex* v, int count,
                       const int*, int) override {
        // Vertices are copied out of the caller's array; the indices are not kept.
        batches.push_back({source, std::vector<platform::Vertex>(v, v + count)});
    }
};

} // namespace skeletal_test
