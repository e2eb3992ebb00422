#include "zentho/facades/ShareFacade.h"

#include "zentho/facades/NativeExtensions.h"

#include <memory>

namespace zentho::facades {

namespace {
std::unique_ptr<ShareFacade>& slot() {
    static std::unique_ptr<ShareFacade> instance;
    return instance;
}
constexpr int STAGE_WIDTH = 800;
constexpr int STAGE_HEIGHT = 480;
} // namespace

ShareFacade& ShareFacade::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<ShareFacade>();
    return *s;
}

void ShareFacade::reset() {
    slot().reset();
}

bool ShareFacade::isSupported() {
    return NativeExtensions::socialNetwork() != nullptr;
}

void ShareFacade::init() {
    _inited = true;
    auto* social = NativeExtensions::socialNetwork();
    if (social && social->supportsLogin()) social->initLogin(SOCIAL_APPLICATION_ID, "");
}

void ShareFacade::shareScreenshot(const platform::DisplayObject& display, const std::string& title,
                                  const std::string& message) {
    auto* social = NativeExtensions::socialNetwork();
    if (social && social->supportsImageSharing())
        social->shareImage(display, STAGE_WIDTH, STAGE_HEIGHT, title, message);
}

} // namespace zentho::facades
