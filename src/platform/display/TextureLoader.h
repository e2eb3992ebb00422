#pragma once

#include "platform/display/Texture.h"

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// Decodes pictures (PNG and the other formats the image library reads) into RGBA pixels in memory.
// Needs no window and no renderer: the renderer uploads a source once, when it is first drawn,
// with linear filtering and no mipmaps. A picture is decoded once, into the buffer it is kept in.
class TextureLoader {
public:
    // `path` goes through AssetFiles::resolve. A missing or undecodable file is traced with its
    // path and gives null. A picture that `prefetch` started is taken from there.
    static std::shared_ptr<TextureSource> load(const std::string& path);
    static std::shared_ptr<TextureSource> loadFromMemory(const void* data, std::size_t size,
                                                         const std::string& name);
    // A PNG file whose pixels are decoded on a worker thread: started at once when `prefetch` has
    // not already started it and `startNow` is set, else at the source's `prepare` or first look.
    // The file must be there and begin as a PNG (else traced, null); pixels that then cannot be
    // decoded are traced and stay transparent. Files with the same bytes share one source while
    // it lives. Other formats are decoded at once, as `load` does.
    static std::shared_ptr<TextureSource> loadDeferred(const std::string& path, bool startNow = true);
    // Starts decoding the file on a worker thread for a later `load` or `loadDeferred` of the same
    // path; nothing is traced until then. A second call for a waiting path does nothing.
    static void prefetch(const std::string& path);
    // Forgets prefetched pictures nobody took (tests).
    static void dropPrefetched();
    // Writes the pixels as a PNG file; false (traced) when it cannot.
    static bool savePng(const TextureSource& source, const std::string& filePath);
};

} // namespace platform
