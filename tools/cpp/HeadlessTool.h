#pragma once

// What the picture tools share: a headless application and the interface pictures and font loaded
// as the game loads them.
#include "platform/Application.h"
#include "zentho/media/GameAssetsManager.h"

#include <cstdio>
#include <memory>
#include <string>

namespace tools {

// Null, with the reason printed, when no renderer could be made.
inline std::unique_ptr<platform::Application> startHeadless() {
    platform::Application::Config config;
    config.headless = true;
    auto app = std::make_unique<platform::Application>(config);
    if (!app->ok()) {
        std::fprintf(stderr, "%s\n", app->error().c_str());
        return nullptr;
    }
    return app;
}

inline void loadInterfaceAssets() {
    auto& assets = zentho::media::GameAssetsManager::get_instance();
    for (const char* atlas : {"ui", "maps", "units"})
        assets.enqueueTextureAtlas(atlas, std::string("screens/textures/") + atlas + ".png",
                                   std::string("screens/textures/") + atlas + ".xml");
    assets.enqueueBitmapFont("EnchantedLand", "fonts/EnchantedLand-export.xml");
    assets.loadQueue(nullptr);
}

} // namespace tools
