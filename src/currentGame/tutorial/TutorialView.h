#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"

#include <string>
#include <vector>

namespace currentGame::tutorial {

// The tutorial's overlay. It receives each step's lesson and highlighted spots but draws
// nothing: the tutorial acts through its side effects alone.
class TutorialView : public platform::Sprite {
public:
    void update(const std::string& text, bool visible, const std::vector<platform::Point>& points) {
        _text = text;
        _shown = visible;
        _points = points;
    }
    void hideHands() {}

    const std::string& lastText() const { return _text; }
    bool lastVisible() const { return _shown; }
    const std::vector<platform::Point>& lastPoints() const { return _points; }

private:
    std::string _text;
    bool _shown = false;
    std::vector<platform::Point> _points;
};

} // namespace currentGame::tutorial
