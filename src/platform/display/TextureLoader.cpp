/*
 * Turns picture files and memory into texture sources, and writes sources back as PNG. `load`
 * decodes before it returns, while `loadDeferred` reads only a PNG's outline, gives the source its
 * size from that and leaves the pixels to a `DecodeJob` behind a `DeferredPixels` supply. Both
 * first look for a job that `prefetch` left under the same resolved path. `initDecoder` has to run
 * before a decode can start on a worker thread. Living deferred sources are also found by
 * fingerprint, so equal files share one.
 */
#include "platform/display/TextureLoader.h"

#include "platform/AssetFiles.h"
#include "platform/BackgroundJob.h"
#include "platform/Trace.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// The result of one decode, handed from the worker to the game's thread; with `error` set, the
// pixels are empty and the size must not be used.
struct Decoded {
    PixelBlock pixels;
    int width = 0;
    int height = 0;
    std::string error; // empty when decoded
};

// Keeps the decoder's own surface as the picture's buffer when it already holds tightly packed
// RGBA, which a PNG with alpha decodes to; anything else is converted once, into its final buffer.
Decoded fromSurface(SDL_Surface* decoded) {
    Decoded out;
    if (!decoded) {
        out.error = IMG_GetError();
        return out;
    }
    SDL_Surface* rgba = decoded;
    // A source reads its pixels as rows of exactly width * 4 bytes, at any later time and without
    // a lock. A surface in another format, with padded rows or in need of locking breaks that, so
    // it is converted.
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32 || decoded->pitch != decoded->w * 4 ||
        SDL_MUSTLOCK(decoded)) {
        rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        // The original is done with whether or not the conversion worked.
        SDL_FreeSurface(decoded);
        if (!rgba) {
            out.error = SDL_GetError();
            return out;
        }
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.data = static_cast<const std::uint8_t*>(rgba->pixels);
    // The surface lives as long as its pixels are used: the last holder of the block frees it
    // through this deleter.
    out.pixels.owner = std::shared_ptr<const void>(
        rgba, [](const void* s) { SDL_FreeSurface(static_cast<SDL_Surface*>(const_cast<void*>(s))); });
    return out;
}

// Safe on any thread once the PNG loader is initialised (`initDecoder`, on the game's thread).
Decoded decodeFile(const std::string& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        Decoded out;
        out.error = SDL_GetError();
        return out;
    }
    // The 1 makes the library close `rw` itself, also when decoding fails.
    return fromSurface(IMG_Load_RW(rw, 1));
}

void initDecoder() {
    // The image library sets up its PNG reader on first use, which is not safe to race.
    static const bool ready = (IMG_Init(IMG_INIT_PNG), true);
    (void)ready;
}

std::shared_ptr<TextureSource> toSource(Decoded decoded, const std::string& name) {
    const int w = decoded.width, h = decoded.height;
    return std::make_shared<TextureSource>(w, h, std::move(decoded.pixels), name);
}

using DecodeJob = BackgroundJob<Decoded>;

std::shared_ptr<DecodeJob> decodeJob(const std::string& file) {
    // The path is captured by value, since the worker may run after the caller's string is gone.
    // The job is only made here; `start` or `take` comes later.
    return std::make_shared<DecodeJob>([file] { return decodeFile(file); });
}

// Lets a source wait on a decode job, and turns a failed decode into an empty block, for which the
// source makes transparent pixels.
class DeferredPixels final : public PixelSupply {
public:
    DeferredPixels(std::shared_ptr<DecodeJob> job, std::string file, int width, int height)
        : _job(std::move(job)), _file(std::move(file)), _width(width), _height(height) {}
    void start() override { _job->start(); }
    PixelBlock take() override {
        Decoded decoded = _job->take();
        // The source already took its size from the header and reads that many bytes. If the
        // header says 64 x 64 but 32 x 32 came out, it would read 16384 bytes from a buffer of
        // 4096.
        if (decoded.error.empty() && (decoded.width != _width || decoded.height != _height))
            decoded.error = "its size is not the one its header gives";
        if (!decoded.error.empty()) {
            trace("TextureLoader: cannot decode picture " + _file + ": " + decoded.error +
                  "; it stays transparent");
            return {};
        }
        return std::move(decoded.pixels);
    }

private:
    std::shared_ptr<DecodeJob> _job;
    std::string _file;
    int _width;
    int _height;
};

struct Shared {
    PrefetchTable<Decoded> prefetched;                                       // by resolved path
    // Weak entries, so the table does not keep a picture in memory after its last user lets go.
    std::unordered_map<std::size_t, std::weak_ptr<TextureSource>> byContent; // game thread only
};
Shared& shared() {
    static Shared s;
    return s;
}

std::shared_ptr<DecodeJob> takePrefetched(const std::string& file) {
    return shared().prefetched.take(file);
}

// PNG stores its numbers with the highest byte first: 00 00 01 00 is 256 on any machine.
std::uint32_t bigEndian32(const unsigned char* b) {
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 |
           std::uint32_t(b[3]);
}

// What a PNG file's header and chunk list tell without decoding it.
struct PngOutline {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Every chunk's length, type and check sum: files with the same bytes have the same one.
    std::size_t fingerprint = 0;
};

enum class Outline { Png, NotPng, Unreadable };

// Checks the signature and the leading IHDR chunk, then walks the chunk list to build the
// fingerprint. Chunk data is skipped, which keeps this cheap for large pictures; each chunk's
// stored check sum stands in for its data.
Outline outlinePng(const std::string& file, PngOutline& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Outline::Unreadable;
    // The 8 signature bytes, then the first chunk's length, type, width and height of 4 bytes
    // each, so the type is at 12, the width at 16 and the height at 20.
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return Outline::NotPng;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return Outline::NotPng;
    out.width = bigEndian32(head + 16);
    out.height = bigEndian32(head + 20);
    std::size_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
    std::streamoff at = 8;
    // The limit ends the walk in a file with an endless run of chunks; normally IEND or a failed
    // read ends it.
    for (int chunks = 0; chunks < 100000; ++chunks) {
        unsigned char chunk[8], crc[4];
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) break;
        const std::uint32_t length = bigEndian32(chunk);
        in.seekg(at + 8 + static_cast<std::streamoff>(length));
        if (!in.read(reinterpret_cast<char*>(crc), 4)) break;
        mix(length);
        mix(bigEndian32(chunk + 4));
        mix(bigEndian32(crc));
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
        // Past length, type and check sum (4 bytes each) and the data: the IHDR at 8 holds 13
        // bytes, so the next chunk starts at 33.
        at += 12 + static_cast<std::streamoff>(length);
    }
    out.fingerprint = hash;
    return Outline::Png;
}

} // namespace

std::shared_ptr<TextureSource> TextureLoader::load(const std::string& path) {
    const std::string file = AssetFiles::resolve(path).string();
    initDecoder();
    auto job = takePrefetched(file);
    // A prefetched job is waited for here, so its failure is traced below just like that of a
    // direct decode.
    Decoded decoded = job ? job->take() : decodeFile(file);
    if (!decoded.error.empty()) {
        trace("TextureLoader: cannot load picture " + file + ": " + decoded.error);
        return nullptr;
    }
    return toSource(std::move(decoded), path);
}

std::shared_ptr<TextureSource> TextureLoader::loadFromMemory(const void* data, std::size_t size,
                                                             const std::string& name) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    Decoded decoded = fromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!decoded.error.empty()) {
        trace("TextureLoader: cannot decode picture " + name + ": " + decoded.error);
        return nullptr;
    }
    return toSource(std::move(decoded), name);
}

std::shared_ptr<TextureSource> TextureLoader::loadDeferred(const std::string& path, bool startNow) {
    const std::string file = AssetFiles::resolve(path).string();
    PngOutline png;
    const Outline outline = outlinePng(file, png);
    if (outline == Outline::Unreadable) {
        // Called to take the job out of the table; the result is dropped because no source will be
        // made for it.
        takePrefetched(file);
        trace("TextureLoader: cannot load picture " + file + ": the file cannot be read");
        return nullptr;
    }
    // An empty or very large stated size is not relied on; `load` decodes such a file now and
    // takes the size from the result. The limit also keeps the casts to `int` below in range.
    if (outline == Outline::NotPng || png.width == 0 || png.height == 0 || png.width > 16384 ||
        png.height > 16384)
        return load(path);

    auto& known = shared().byContent;
    // An entry whose source has been freed fails to lock, and is overwritten further down. A
    // shared source keeps the name of the path it was first loaded by.
    if (auto it = known.find(png.fingerprint); it != known.end())
        if (auto same = it->second.lock()) {
            takePrefetched(file);
            return same;
        }
    initDecoder();
    auto job = takePrefetched(file);
    if (!job) job = decodeJob(file);
    if (startNow) job->start();
    const int w = static_cast<int>(png.width), h = static_cast<int>(png.height);
    auto source =
        std::make_shared<TextureSource>(w, h, std::make_unique<DeferredPixels>(job, file, w, h), path);
    known[png.fingerprint] = source;
    return source;
}

void TextureLoader::prefetch(const std::string& path) {
    const std::string file = AssetFiles::resolve(path).string();
    initDecoder();
    shared().prefetched.start(file, [file] { return decodeFile(file); });
}

void TextureLoader::dropPrefetched() {
    shared().prefetched.clear();
}

bool TextureLoader::savePng(const TextureSource& source, const std::string& filePath) {
    // Waits for the pixels if they are still on their way. The surface below borrows this memory,
    // so freeing the surface leaves the source's pixels alone.
    const auto px = source.pixels();
    // Only read: the writer takes a mutable pointer but leaves the pixels as they are.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(px.data()), source.width(),
                                           source.height(), 32, source.width() * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, filePath.c_str()) == 0;
    if (!saved) trace("TextureLoader: cannot write " + filePath + ": " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

} // namespace platform
