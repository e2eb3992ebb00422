#pragma once

// For tools that draw one picture of the game's pieces: the headless application with the
// interface atlases and the font in the asset manager.

#include "platform/Application.h"
#include "zentho/media/GameAssetsManager.h"

#include <cstdio>
#include <memory>
#include <string>

namespace tool_support {

// Null, with the reason printed, when nothing can be drawn.
inline std::unique_ptr<platform::Application> startHeadlessWithInterface() {
    platform::Application::Config config;
    config.headless = true;
    auto app = std::make_unique<platform::Application>(config);
    if (!app->ok()) {
        std::fprintf(stderr, "%s\n", app->error().c_str());
        return nullptr;
    }
    auto& assets = zentho::media::GameAssetsManager::get_instance();
    for (const char* atlas : {"ui", "maps", "units"})
        assets.enqueueTextureAtlas(atlas, std::string("screens/textures/") + atlas + ".png",
                                   std::string("screens/textures/") + atlas + ".xml");
    assets.enqueueBitmapFont("EnchantedLand", "fonts/EnchantedLand-export.xml");
    assets.loadQueue(nullptr);
    return app;
}

} // namespace tool_support
