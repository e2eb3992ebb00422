/*
 * Draws a bone's picture with a single quad while the picture is the only child, and falls back to
 * the ordinary sprite walk otherwise.
 */
#include "zentho/skeletal/display/BonePicture.h"

namespace zentho::skeletal::display {

BonePicture::BonePicture(std::shared_ptr<platform::Image> picture) : _picture(std::move(picture)) {
    addChild(_picture);
}

void BonePicture::render(platform::RenderTarget& target, const platform::RenderState& parentState) {
    if (!isRenderable()) return;
    const auto& shown = children();
    // Someone changed what it holds: it draws as any sprite does.
    if (shown.size() != 1 || shown[0] != _picture) {
        Sprite::render(target, parentState);
        return;
    }
    platform::Vertex corners[4];
    // The sprite's own state is applied first; when no vertices are made, nothing is drawn.
    if (_picture->makeVertices(corners, childState(parentState)))
        target.drawQuads(_picture->texture()->source().get(), corners, 1);
}

} // namespace zentho::skeletal::display
