#include "zentho/facades/AnalyticsFacade.h"

#include "platform/Trace.h"

namespace zentho::facades {

namespace {
std::unique_ptr<AnalyticsFacade>& slot() {
    static std::unique_ptr<AnalyticsFacade> instance;
    return instance;
}
} // namespace

AnalyticsFacade& AnalyticsFacade::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<AnalyticsFacade>();
    return *s;
}

void AnalyticsFacade::reset() {
    slot().reset();
}

void AnalyticsFacade::init(const std::string&, const std::string&) {
    _inited = true;
}

void AnalyticsFacade::trackPageView(const std::string& page) {
    if (!_inited) return;
    const std::string path = "/" + _playerName + "/" + page;
    if (_client)
        _client(path);
    else
        platform::trace("page view " + path);
}

} // namespace zentho::facades
