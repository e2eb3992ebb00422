#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/TextureProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Builds a view from a layout file:
//   {"layout": <node>, "setting": {"canvasSize": {"x": 800, "y": 480}, ...}, "version": "1.0"}
// A node is {"cls": kind, "constructorParams": [...], "params": {...}, "customParams": {...},
// "children": [<node>...]}, the first child drawn lowest. A value is plain JSON, {"value": v},
// a texture {"textureName": name} or a helper object {"cls": kind, "params": {...}} (layouts,
// layout data, rectangles). Kinds come from a fixed list (`classNames`): nothing is created from
// any other name. A node of an unknown kind, or one whose texture is missing, is traced with the
// file and the node and left out with its children; the rest of the view is built.
class LayoutLoader {
public:
    explicit LayoutLoader(std::shared_ptr<TextureProvider> textures);

    // A text that is no layout at all is traced and gives an empty container.
    std::shared_ptr<DisplayObjectContainer> build(const std::string& jsonText, const std::string& path) const;
    // Reads the file through AssetFiles.
    std::shared_ptr<DisplayObjectContainer> load(const std::string& path) const;

    // The kinds of node and of helper object a layout may name.
    static const std::vector<std::string>& classNames();

private:
    std::shared_ptr<TextureProvider> _textures;
};

} // namespace platform
