// Time to build the difficulty dialog from its layout file, and to lay out and draw a wrapped
// paragraph in the game's bitmap font (the tutorial's text panel is the largest text shown).
#include "CountingTarget.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextField.h"
#include "platform/ui/LayoutLoader.h"
#include "zentho/media/AssetMediator.h"
#include "zentho/media/GameAssetsManager.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

template <class F> double microsecondsPer(int runs, F&& fn) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        fn(i);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count() / runs;
}

} // namespace

int main() {
    auto& assets = zentho::media::GameAssetsManager::get_instance();
    assets.enqueueTextureAtlas("ui", "screens/textures/ui.png", "screens/textures/ui.xml");
    assets.enqueueBitmapFont("EnchantedLand", "fonts/EnchantedLand-export.xml");
    assets.loadQueue(nullptr);

    platform::LayoutLoader loader(std::make_shared<zentho::media::AssetMediator>());
    CountingTarget target;
    const double build = microsecondsPer(200, [&](int) {
        auto view = loader.load("screens/layouts/StateSelectDifficulty.json");
        view->render(target, platform::RenderState{});
    });
    std::printf("difficulty dialog: build and first draw %.1f us\n", build);

    std::string paragraph;
    for (int i = 0; i < 12; ++i)
        paragraph += "Your scouts report enemy banners gathering beyond the river ford. ";
    platform::TextField field(580, 100, paragraph, "EnchantedLand", 18, 0xffffff);
    const double relayout = microsecondsPer(500, [&](int i) {
        field.setText(paragraph + std::to_string(i)); // forces a new layout every run
        field.render(target, platform::RenderState{});
    });
    const double redraw = microsecondsPer(2000, [&](int) { field.render(target, platform::RenderState{}); });
    std::printf("wrapped paragraph (%zu chars): layout and draw %.1f us, draw only %.1f us\n",
                paragraph.size(), relayout, redraw);
    return target.vertices > 0 ? 0 : 1;
}
