// Draws one layout file headless and writes the picture, to check a screen without the game:
//   layout_shot screens/layouts/StateSelectDifficulty.json shot.png
// A picture given after the output, or with --background before the layout (a battle map from
// map_shot, say), is drawn beneath the layout from its top-left corner instead of the loading
// picture:
//   layout_shot screens/layouts/StateGame.json hud.png build/map_shots/mapP2.png
//   layout_shot --background build/map_shots/mapP2.png screens/layouts/StateGame.json hud.png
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
#include <string>

int main(int argc, char** argv) {
    std::string beneath;
    int first = 1;
    if (argc == 5 && std::string(argv[1]) == "--background") {
        beneath = argv[2];
        first = 3;
    } else if (argc == 4) {
        beneath = argv[3];
    } else if (argc != 3) {
        std::fprintf(stderr,
                     "usage: %s [--background picture.png] <layout path under assets> <picture.png> "
                     "[picture beneath.png]\n",
                     argv[0]);
        return 2;
    }
    auto app = tools::startHeadless();
    if (!app) return 1;
    tools::loadInterfaceAssets();

    platform::LayoutLoader loader(std::make_shared<zentho::media::AssetMediator>());
    auto root = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Texture> background;
    if (!beneath.empty()) {
        auto source = platform::TextureLoader::load(beneath);
        if (!source) {
            std::fprintf(stderr, "cannot read the picture %s\n", beneath.c_str());
            return 1;
        }
        background = platform::Texture::fromSource(source);
    } else {
        background = zentho::media::GameAssetsManager::get_instance().getTexture("loadingScreen");
    }
    if (background) root->addChild(std::make_shared<platform::Image>(background));
    root->addChild(loader.load(argv[first]));
    app->setRoot(root);
    app->runFrame();
    return app->saveScreenshot(argv[first + 1]) ? 0 : 1;
}
