#include "currentGame/tutorial/TutorialManager.h"

namespace currentGame::tutorial {

namespace {
std::unique_ptr<TutorialManager>& slot() {
    static std::unique_ptr<TutorialManager> instance;
    return instance;
}
} // namespace

TutorialManager& TutorialManager::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<TutorialManager>();
    return *s;
}

void TutorialManager::reset() {
    slot().reset();
}

void TutorialManager::init(const std::shared_ptr<platform::DisplayObjectContainer>& parent) {
    _parent = parent;
}

} // namespace currentGame::tutorial
