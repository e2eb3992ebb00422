/*
 * Hangs a view with the target scenario's name on the armature of the gateway's bone "Text" and
 * keeps it there. The constructor sets up in steps and stops early when the scenario or that
 * armature is missing. showView attaches the view at first and again after each depth change, and
 * destroy undoes it.
 */
#include "currentGame/provinces/Gateway.h"

#include "currentGame/scenarios/Scenario.h"
#include "platform/Trace.h"
#include "platform/ui/XmlViewLoader.h"
#include "zentho/media/AssetMediator.h"
#include "zentho/skeletal/Armature.h"
#include "zentho/skeletal/events/ArmatureEvent.h"

namespace currentGame::provinces {

Gateway::Gateway(std::shared_ptr<zentho::skeletal::Armature> armature, std::string scenarioId)
    : armature(std::move(armature)), gotoScenario(std::move(scenarioId)) {
    // The parameter of the same name has been moved from, so the member is read through this.
    auto* textBone = this->armature ? this->armature->getBone("Text") : nullptr;
    _text = textBone ? textBone->childArmature() : nullptr;
    if (_text) _text->display()->setTouchable(false);
    const auto* target = scenarios::Scenario::get(gotoScenario);
    if (!target) {
        platform::trace("Gateway to unknown scenario " + gotoScenario + " skipped");
        return;
    }
    // Set before the sign is built: a gateway without a "Text" armature still leads to its
    // scenario.
    _leadsSomewhere = true;
    _gatewayName = target->name;
    if (!_text) {
        platform::trace("Gateway to " + gotoScenario +
                        ": its armature has no bone \"Text\" showing an armature; " +
                        "the scenario's name is not shown");
        return;
    }
    _view = platform::XmlViewLoader(std::make_shared<zentho::media::AssetMediator>()).load(VIEW);
    if (auto* name = _view->findText(NAME_CONTROL))
        name->setText(_gatewayName);
    else
        platform::trace(std::string("Gateway: ") + VIEW + " has no text control \"" + NAME_CONTROL +
                        "\"; the scenario's name is not shown");
    _view->validate();
    showView();
    // The armature re-adds only its bones' displays when their depth order changes.
    _depthChanges = _text->addEventListener(zentho::skeletal::events::ArmatureEvent::Z_ORDER_UPDATED,
                                            [this](platform::Event&) { showView(); });
}

Gateway::~Gateway() {
    destroy();
}

void Gateway::showView() {
    if (_text && _view) _text->display()->addChild(_view->sprite());
}

void Gateway::destroy() {
    // Cancelled first, because the listener captures this and would call showView on a sign being
    // taken down.
    _depthChanges.cancel();
    if (_view) _view->sprite()->removeFromParent();
    _view.reset();
    _text.reset();
}

} // namespace currentGame::provinces
