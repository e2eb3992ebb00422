#include "zentho/facades/AdsFacade.h"

#include <memory>

namespace zentho::facades {

namespace {
std::unique_ptr<AdsFacade>& slot() {
    static std::unique_ptr<AdsFacade> instance;
    return instance;
}
} // namespace

AdsFacade& AdsFacade::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<AdsFacade>();
    return *s;
}

void AdsFacade::reset() {
    slot().reset();
}

void AdsFacade::config(int minIntervalSeconds, int minCallsBeforeDisplay) {
    _interstitialMinInterval = minIntervalSeconds;
    _interstitialMinCallsBeforeDisplay = minCallsBeforeDisplay;
}

} // namespace zentho::facades
