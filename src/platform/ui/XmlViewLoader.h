#pragma once

#include "platform/ui/TextureProvider.h"
#include "platform/ui/XmlView.h"

#include <memory>
#include <string>

namespace platform {

// Builds a small view from an XML view file:
//   <view anchor="top">
//     <panel name="Plate" background="gateway_plate" grid="12,12,24,4" padding="6">
//       <text name="Title" font="EnchantedLand" size="18" color="#ffffff"/>
//     </panel>
//   </view>
// Elements: view (the root), box (a group that lays out its children), panel (a box with a
// background picture), image, text. The controls are the JSON layouts' own, so an attribute means
// what the same param means there (docs/layout-files.md). The file is outside input: an unknown
// element, an element nested too deep, an unknown attribute, a value that does not fit or a
// missing picture is traced with the file and the element's path ("view/panel[0]/text[1]") and
// left out or defaulted; a file that is no XML view gives an empty view.
class XmlViewLoader {
public:
    static constexpr int MAX_DEPTH = 32;

    explicit XmlViewLoader(std::shared_ptr<TextureProvider> textures);

    std::unique_ptr<XmlView> build(const std::string& xmlText, const std::string& path) const;
    // Reads the file through AssetFiles.
    std::unique_ptr<XmlView> load(const std::string& path) const;

private:
    std::shared_ptr<TextureProvider> _textures;
};

} // namespace platform
