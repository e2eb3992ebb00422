#pragma once

#include "platform/display/Texture.h"

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// Decodes pictures (PNG and the other formats the image library reads) into RGBA pixels in memory.
// Needs no window and no renderer: the renderer uploads a source once, when it is first drawn,
// with linear filtering and no mipmaps.
class TextureLoader {
public:
    // `path` goes through AssetFiles::resolve. A missing or undecodable file is traced with its
    // path and gives null.
    static std::shared_ptr<TextureSource> load(const std::string& path);
    static std::shared_ptr<TextureSource> loadFromMemory(const void* data, std::size_t size,
                                                         const std::string& name);
    // Writes the pixels as a PNG file; false (traced) when it cannot.
    static bool savePng(const TextureSource& source, const std::string& filePath);
};

} // namespace platform
