// Draws one layout file headless and writes the picture, to check a screen without the game:
//   layout_shot screens/layouts/StateSelectDifficulty.json shot.png
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/ui/LayoutLoader.h"
#include "support/HeadlessPicture.h"
#include "zentho/media/AssetMediator.h"
#include "zentho/media/GameAssetsManager.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <layout path under assets> <picture.png>\n", argv[0]);
        return 2;
    }
    auto app = tool_support::startHeadlessWithInterface();
    if (!app) return 1;
    auto& assets = zentho::media::GameAssetsManager::get_instance();

    platform::LayoutLoader loader(std::make_shared<zentho::media::AssetMediator>());
    auto root = std::make_shared<platform::Sprite>();
    if (auto background = assets.getTexture("loadingScreen"))
        root->addChild(std::make_shared<platform::Image>(background));
    root->addChild(loader.load(argv[1]));
    app->setRoot(root);
    app->runFrame();
    return app->saveScreenshot(argv[2]) ? 0 : 1;
}
