#pragma once

#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "zentho/Singleton.h"

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zentho::media {

// The one asset manager: every texture and texture atlas by name. A texture name is looked up
// among the plain textures first, then among the regions of every atlas in registration order.
class GameAssetsManager : public Singleton {
public:
    static GameAssetsManager& get_instance();
    static GameAssetsManager& getInstance() { return get_instance(); }
    // Forgets the instance and everything registered in it.
    static void reset();

    // Null when no texture and no atlas region has the name.
    std::shared_ptr<platform::Texture> getTexture(const std::string& name) const;
    // Region names of every atlas that begin with `prefix`, atlases in registration order.
    std::vector<std::string> getTextureNames(const std::string& prefix = {}) const;
    void addTexture(const std::string& name, std::shared_ptr<platform::Texture> texture);
    void removeTexture(const std::string& name);
    platform::TextureAtlasPtr getTextureAtlas(const std::string& name) const;
    void addTextureAtlas(const std::string& name, platform::TextureAtlasPtr atlas);
    void removeTextureAtlas(const std::string& name);

    // Queued loads, run by `loadQueue`. Paths go through platform::AssetFiles.
    // A picture becomes a texture under `name`.
    void enqueueTexture(const std::string& name, const std::string& picturePath);
    // A picture and its description: the texture and the atlas, both under `name`.
    void enqueueTextureAtlas(const std::string& name, const std::string& picturePath,
                             const std::string& xmlPath);
    // A bitmap font registered with the text fields under `name`.
    void enqueueBitmapFont(const std::string& name, const std::string& descriptionPath);
    std::size_t queueLength() const { return _queue.size(); }

    // Loads everything queued, reporting the fraction done after each item; the last report is 1,
    // and an empty queue reports 1 at once. A file that fails is traced and skipped. A callback that
    // resets the manager ends the loading there.
    void loadQueue(const std::function<void(double)>& onProgress);

private:
    GameAssetsManager() = default;

    tsl::ordered_map<std::string, std::shared_ptr<platform::Texture>> _textures;
    tsl::ordered_map<std::string, platform::TextureAtlasPtr> _atlases;
    std::vector<std::function<void()>> _queue;
};

} // namespace zentho::media
