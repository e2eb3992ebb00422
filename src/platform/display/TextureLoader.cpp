#include "platform/display/TextureLoader.h"

#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "platform/WorkerPool.h"

#include <SDL.h>
#include <SDL_image.h>

#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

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
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32 || decoded->pitch != decoded->w * 4 ||
        SDL_MUSTLOCK(decoded)) {
        rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
        if (!rgba) {
            out.error = SDL_GetError();
            return out;
        }
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.data = static_cast<const std::uint8_t*>(rgba->pixels);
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

// One decode of one file: queued on the workers, or run by whoever needs it first.
class DecodeJob : public std::enable_shared_from_this<DecodeJob> {
public:
    explicit DecodeJob(std::string file) : _file(std::move(file)) {}

    void start() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stage != Stage::Idle) return;
            _stage = Stage::Queued;
        }
        WorkerPool::shared().submit([self = shared_from_this()] { self->run(false); });
    }

    // The result, once: decoded here at once when no worker has begun it.
    Decoded take() {
        run(true);
        std::unique_lock<std::mutex> lock(_mutex);
        _done.wait(lock, [this] { return _stage == Stage::Done; });
        return std::move(_result);
    }

private:
    enum class Stage { Idle, Queued, Running, Done };

    void run(bool waiting) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stage == Stage::Running || _stage == Stage::Done) return;
            if (!waiting && _stage != Stage::Queued) return;
            _stage = Stage::Running;
        }
        Decoded result = decodeFile(_file);
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _result = std::move(result);
            _stage = Stage::Done;
        }
        _done.notify_all();
    }

    const std::string _file;
    std::mutex _mutex;
    std::condition_variable _done;
    Stage _stage = Stage::Idle;
    Decoded _result;
};

class DeferredPixels final : public PixelSupply {
public:
    DeferredPixels(std::shared_ptr<DecodeJob> job, std::string file, int width, int height)
        : _job(std::move(job)), _file(std::move(file)), _width(width), _height(height) {}
    void start() override { _job->start(); }
    PixelBlock take() override {
        Decoded decoded = _job->take();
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
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<DecodeJob>> prefetched;  // by resolved path
    std::unordered_map<std::size_t, std::weak_ptr<TextureSource>> byContent; // game thread only
};
Shared& shared() {
    static Shared s;
    return s;
}

std::shared_ptr<DecodeJob> takePrefetched(const std::string& file) {
    auto& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.prefetched.find(file);
    if (it == s.prefetched.end()) return nullptr;
    auto job = std::move(it->second);
    s.prefetched.erase(it);
    return job;
}

std::optional<std::string> readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    const auto b = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

} // namespace

std::shared_ptr<TextureSource> TextureLoader::load(const std::string& path) {
    const std::string file = AssetFiles::resolve(path).string();
    initDecoder();
    auto job = takePrefetched(file);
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
    const auto bytes = readFile(file);
    if (!bytes) {
        takePrefetched(file);
        trace("TextureLoader: cannot load picture " + file + ": the file cannot be read");
        return nullptr;
    }
    // The size stands in the header: the signature, then the IHDR chunk with width and height.
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes->size() < 24 || std::string_view(*bytes).substr(0, 8) != kSignature ||
        bytes->compare(12, 4, "IHDR") != 0)
        return load(path);
    const std::uint32_t width = bigEndian32(*bytes, 16), height = bigEndian32(*bytes, 20);
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return load(path);

    auto& known = shared().byContent;
    const std::size_t content = std::hash<std::string_view>{}(*bytes) ^ bytes->size();
    if (auto it = known.find(content); it != known.end())
        if (auto same = it->second.lock()) {
            takePrefetched(file);
            return same;
        }
    initDecoder();
    auto job = takePrefetched(file);
    if (!job) job = std::make_shared<DecodeJob>(file);
    if (startNow) job->start();
    auto source = std::make_shared<TextureSource>(
        static_cast<int>(width), static_cast<int>(height),
        std::make_unique<DeferredPixels>(job, file, static_cast<int>(width), static_cast<int>(height)), path);
    known[content] = source;
    return source;
}

void TextureLoader::prefetch(const std::string& path) {
    const std::string file = AssetFiles::resolve(path).string();
    initDecoder();
    std::shared_ptr<DecodeJob> job;
    {
        auto& s = shared();
        std::lock_guard<std::mutex> lock(s.mutex);
        auto& slot = s.prefetched[file];
        if (slot) return;
        slot = job = std::make_shared<DecodeJob>(file);
    }
    job->start();
}

void TextureLoader::dropPrefetched() {
    auto& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.prefetched.clear();
}

bool TextureLoader::savePng(const TextureSource& source, const std::string& filePath) {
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
