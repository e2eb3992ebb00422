// Draws one layout file headless and writes the picture, to check a screen without the game:
//   layout_shot [--background PICTURE.png] screens/layouts/StateSelectDifficulty.json shot.png [PICTURE.png]
// The layout lies over the loading picture, or over PICTURE (a battle map drawn by map_shot, say)
// placed at the stage's top left; PICTURE may come as the option or after the output.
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
    std::string background;
    int first = 1;
    if (argc == 5 && std::string(argv[1]) == "--background") {
        background = argv[2];
        first = 3;
    } else if (argc == 4) {
        background = argv[3];
    }
    if (argc - first != 2 && !(first == 1 && argc == 4)) {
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
    std::shared_ptr<platform::Texture> under;
    if (!background.empty()) {
        auto source = platform::TextureLoader::load(background);
        if (!source) {
            std::fprintf(stderr, "cannot read the picture %s\n", background.c_str());
            return 1;
        }
        under = platform::Texture::fromSource(source);
    } else {
        under = zentho::media::GameAssetsManager::get_instance().getTexture("loadingScreen");
    }
    if (under) root->addChild(std::make_shared<platform::Image>(under));
    root->addChild(loader.load(argv[first]));
    app->setRoot(root);
    app->runFrame();
    return app->saveScreenshot(argv[first + 1]) ? 0 : 1;
}
