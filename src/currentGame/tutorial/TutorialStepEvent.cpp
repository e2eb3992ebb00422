/*
 * Wraps a step name in an event that lives for one call and dispatches it.
 */
#include "currentGame/tutorial/TutorialStepEvent.h"

#include "currentGame/events/MainEventDispatcher.h"

namespace currentGame::tutorial {

void TutorialStepEvent::send(const std::string& step) {
    TutorialStepEvent event(step);
    events::MainEventDispatcher::get_instance().dispatchEvent(event);
}

} // namespace currentGame::tutorial
