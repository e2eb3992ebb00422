// Draws one layout file headless and writes the picture, to check a screen without the game:
//   layout_shot screens/layouts/StateSelectDifficulty.json shot.png
// A picture given after the output (a battle map from map_shot, say) is drawn beneath the layout
// from its top-left corner instead of the loading picture:
//   layout_shot screens/layouts/StateGame.json hud.png build/map_shots/mapP2.png
#include "HeadlessTool.h"
#include "platform/Application.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureLoader.h"
#include "platform/ui/LayoutLoader.h"
#include "zentho/media/AssetMediator.h"
#include "zentho/media/GameAssetsManager.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <layout path under assets> <picture.png> [picture beneath.png]\n",
                     argv[0]);
        return 2;
    }
    auto app = tools::startHeadless();
    if (!app) return 1;
    tools::loadInterfaceAssets();

    platform::LayoutLoader loader(std::make_shared<zentho::media::AssetMediator>());
    auto root = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Texture> background;
    if (argc == 4) {
        auto source = platform::TextureLoader::load(argv[3]);
        if (!source) {
            std::fprintf(stderr, "cannot read the picture %s\n", argv[3]);
            return 1;
        }
        background = platform::Texture::fromSource(source);
    } else {
        background = zentho::media::GameAssetsManager::get_instance().getTexture("loadingScreen");
    }
    if (background) root->addChild(std::make_shared<platform::Image>(background));
    root->addChild(loader.load(argv[1]));
    app->setRoot(root);
    app->runFrame();
    return app->saveScreenshot(argv[2]) ? 0 : 1;
}
