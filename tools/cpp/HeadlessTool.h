#pragma once

// What the picture tools share: a headless application drawing with the software renderer, and the
// interface atlases and font loaded as the game loads them.

#include "platform/Application.h"
#include "zentho/media/GameAssetsManager.h"

#include <cstdio>
#include <memory>
#include <string>

namespace tools {

// Null (the reason printed) when no headless window can be made.
inline std::unique_ptr<platform::Application> openHeadless() {
    platform::Application::Config config;
    config.headless = true;
    auto app = std::make_unique<platform::Application>(config);
    if (app->ok()) return app;
    std::fprintf(stderr, "%s\n", app->error().c_str());
    return nullptr;
}

// The "ui", "maps" and "units" atlases and the font "EnchantedLand".
inline void loadInterfaceAssets() {
    auto& assets = zentho::media::GameAssetsManager::get_instance();
    for (const char* atlas : {"ui", "maps", "units"})
        assets.enqueueTextureAtlas(atlas, std::string("screens/textures/") + atlas + ".png",
                                   std::string("screens/textures/") + atlas + ".xml");
    assets.enqueueBitmapFont("EnchantedLand", "fonts/EnchantedLand-export.xml");
    assets.loadQueue(nullptr);
}

} // namespace tools
