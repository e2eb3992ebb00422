#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

#include <memory>

namespace zentho::skeletal::display {

// A sprite holding one picture, placed at minus the display pivot: what a bone shows of its atlas.
// While the picture is its only child it draws the picture's corners itself, the same as the
// sprite and the image would one after the other, without a walk of two levels of the tree for
// every bone in every frame.
class BonePicture : public platform::Sprite {
public:
    explicit BonePicture(std::shared_ptr<platform::Image> picture);
    const std::shared_ptr<platform::Image>& picture() const { return _picture; }
    void render(platform::RenderTarget& target, const platform::RenderState& parentState) override;

private:
    std::shared_ptr<platform::Image> _picture;
};

} // namespace zentho::skeletal::display
