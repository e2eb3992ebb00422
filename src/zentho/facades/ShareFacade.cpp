#include "zentho/facades/ShareFacade.h"

#include <memory>

namespace zentho::facades {

namespace {
std::unique_ptr<ShareFacade>& slot() {
    static std::unique_ptr<ShareFacade> instance;
    return instance;
}
} // namespace

ShareFacade& ShareFacade::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<ShareFacade>();
    return *s;
}

void ShareFacade::reset() {
    slot().reset();
}

void ShareFacade::init() {
    // Without the extension there is no login to prepare either.
    _inited = true;
}

} // namespace zentho::facades
