/*
 * Connects the game to the platform's social network extension for login set-up and for sharing a
 * picture of the stage. One instance is made on first use and kept in a function-local static
 * until it is reset. The extension is fetched again for each request and asked whether it supports
 * the feature, so a platform without it simply does nothing. Sharing does not depend on init
 * having run.
 */
#include "zentho/facades/ShareFacade.h"

#include "platform/Trace.h"
#include "zentho/facades/NativeExtensions.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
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

std::string ShareFacade::applicationId() {
    const char* env = std::getenv("TARNOVEL_SOCIAL_APP_ID");
    if (!env || !*env) return SOCIAL_APPLICATION_ID;
    const std::string id = env;
    // The lambda takes unsigned char because isdigit is undefined for the negative values that a
    // plain char can give for non-ASCII bytes.
    const bool digits = std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); });
    if (id.size() == 16 && digits) return id;
    platform::trace("TARNOVEL_SOCIAL_APP_ID is not 16 digits; the default application id is used");
    return SOCIAL_APPLICATION_ID;
}

bool ShareFacade::isSupported() {
    return NativeExtensions::socialNetwork() != nullptr;
}

void ShareFacade::init() {
    _inited = true;
    auto* social = NativeExtensions::socialNetwork();
    if (social && social->supportsLogin()) social->initLogin(applicationId(), "");
}

void ShareFacade::shareScreenshot(const platform::DisplayObject& display, const std::string& title,
                                  const std::string& message) {
    auto* social = NativeExtensions::socialNetwork();
    if (social && social->supportsImageSharing())
        social->shareImage(display, STAGE_WIDTH, STAGE_HEIGHT, title, message);
}

} // namespace zentho::facades
