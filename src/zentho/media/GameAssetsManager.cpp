/*
 * Keeps textures and atlases under names and fills them from a queue of loads. The enqueue methods
 * only store closures; no file is read until loadQueue runs them in order, and their results go
 * into the same maps that the lookups search. The texture and atlas closures hold a plain pointer
 * to the manager, so they may run only while it lives.
 */
#include "zentho/media/GameAssetsManager.h"

#include "platform/display/TextureLoader.h"
#include "platform/text/BitmapFont.h"

namespace zentho::media {

namespace {
std::unique_ptr<GameAssetsManager>& slot() {
    static std::unique_ptr<GameAssetsManager> instance;
    return instance;
}
} // namespace

GameAssetsManager& GameAssetsManager::get_instance() {
    // The constructor is private, so make_unique could not call it.
    if (!slot()) slot().reset(new GameAssetsManager());
    return *slot();
}

void GameAssetsManager::reset() {
    slot().reset();
}

std::shared_ptr<platform::Texture> GameAssetsManager::getTexture(const std::string& name) const {
    if (auto it = _textures.find(name); it != _textures.end()) return it->second;
    for (const auto& [atlasName, atlas] : _atlases)
        if (auto texture = atlas->getTexture(name)) return texture;
    return nullptr;
}

std::vector<std::string> GameAssetsManager::getTextureNames(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& [atlasName, atlas] : _atlases)
        for (auto& n : atlas->getNames(prefix))
            names.push_back(std::move(n));
    return names;
}

void GameAssetsManager::addTexture(const std::string& name, std::shared_ptr<platform::Texture> texture) {
    if (texture) _textures.insert_or_assign(name, std::move(texture));
}

void GameAssetsManager::removeTexture(const std::string& name) {
    _textures.erase(name);
}

platform::TextureAtlasPtr GameAssetsManager::getTextureAtlas(const std::string& name) const {
    auto it = _atlases.find(name);
    return it == _atlases.end() ? nullptr : it->second;
}

void GameAssetsManager::addTextureAtlas(const std::string& name, platform::TextureAtlasPtr atlas) {
    // Replacing an atlas keeps its position in the ordered map, so the search order among atlases
    // does not change.
    if (atlas) _atlases.insert_or_assign(name, std::move(atlas));
}

void GameAssetsManager::removeTextureAtlas(const std::string& name) {
    _atlases.erase(name);
}

void GameAssetsManager::enqueueTexture(const std::string& name, const std::string& picturePath) {
    _queue.push_back([this, name, picturePath] {
        if (auto source = platform::TextureLoader::load(picturePath))
            addTexture(name, platform::Texture::fromSource(std::move(source)));
    });
}

void GameAssetsManager::enqueueTextureAtlas(const std::string& name, const std::string& picturePath,
                                            const std::string& xmlPath) {
    _queue.push_back([this, name, picturePath, xmlPath] {
        auto atlas = platform::TextureAtlas::load(picturePath, xmlPath);
        // Must come before the next line, which moves the atlas away. Since plain textures are
        // searched first, getTexture with the atlas's name gives this texture even if a region has
        // that name.
        addTexture(name, atlas->texture());
        addTextureAtlas(name, std::move(atlas));
    });
}

void GameAssetsManager::enqueueBitmapFont(const std::string& name, const std::string& descriptionPath) {
    _queue.push_back([name, descriptionPath] {
        platform::FontRegistry::registerFont(name, platform::BitmapFont::load(descriptionPath));
    });
}

void GameAssetsManager::loadQueue(const std::function<void(double)>& onProgress) {
    // The queue is taken out before anything runs: items that a callback enqueues wait for the
    // next call, and the loop below never walks a vector that is growing.
    auto queue = std::move(_queue);
    _queue.clear();
    if (queue.empty()) {
        if (onProgress) onProgress(1.0);
        return;
    }
    for (std::size_t i = 0; i < queue.size(); ++i) {
        queue[i]();
        // With four items the reports are 0.25, 0.5, 0.75 and 1.
        if (onProgress) onProgress(static_cast<double>(i + 1) / static_cast<double>(queue.size()));
        // A callback that reset the manager has freed us: the rest of the queue loads into nothing.
        if (slot().get() != this) return;
    }
}

} // namespace zentho::media
