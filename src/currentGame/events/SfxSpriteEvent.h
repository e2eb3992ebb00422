#pragma once

#include "currentGame/events/ModelRefs.h"
#include "platform/Event.h"

namespace currentGame::events {

// Sent by an effect sprite when it is destroyed.
class SfxSpriteEvent : public platform::Event {
public:
    static constexpr const char* EVENT_DESTROYED = "SfxSprite::EVENT_DESTROYED";

    SfxSpriteEvent(std::string type, sfx::SfxSprite* sfxSprite)
        : Event(std::move(type)), sfxSprite(sfxSprite) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<SfxSpriteEvent>(*this);
    }

    sfx::SfxSprite* sfxSprite;
};

} // namespace currentGame::events
