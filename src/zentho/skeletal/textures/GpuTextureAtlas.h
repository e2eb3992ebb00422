#pragma once

#include "platform/display/TextureAtlas.h"
#include "zentho/skeletal/textures/ITextureAtlas.h"

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zentho::skeletal::textures {

// An atlas file over one texture of its whole picture; every region is also registered with the
// display platform's atlas, from which bones take their pictures.
class GpuTextureAtlas : public ITextureAtlas {
public:
    // Picture and atlas file by their asset paths. Null when either cannot be read or the file
    // lacks a required attribute; the reason, naming the file, is traced and added to `errors`.
    // The picture's pixels are decoded on a worker thread once a region is first asked for.
    static std::shared_ptr<GpuTextureAtlas> load(const std::string& picturePath, const std::string& xmlPath,
                                                 std::vector<std::string>* errors = nullptr);
    // The same from a decoded picture and the file's text (`source` names it in errors).
    static std::shared_ptr<GpuTextureAtlas> fromData(std::shared_ptr<platform::TextureSource> picture,
                                                     const std::string& xml, const std::string& source,
                                                     std::vector<std::string>* errors = nullptr);

    explicit GpuTextureAtlas(std::shared_ptr<platform::TextureSource> picture);

    const std::string& get_name() const override { return _name; }
    const SubTextureData* getRegion(const std::string& name) const override;
    std::shared_ptr<platform::Texture> getRegionTexture(const std::string& name) const override;
    const std::shared_ptr<platform::TextureAtlas>& get_atlas() const { return _atlas; }
    // Reads the regions; false with `error` set when a required attribute is missing. A region
    // refused for a number out of range goes to `onRefused` (traced when there is none).
    bool parseData(const pugi::xml_node& root, std::string& error,
                   const std::function<void(const std::string&)>& onRefused = {});
    std::int32_t width() const { return _width; }
    std::int32_t height() const { return _height; }
    std::vector<std::string> regionNames() const { return _atlas->getNames(); }

private:
    std::string _name;
    std::int32_t _width = 0;
    std::int32_t _height = 0;
    std::shared_ptr<platform::Texture> _atlasTexture;
    std::shared_ptr<platform::TextureAtlas> _atlas;
    std::unordered_map<std::string, SubTextureData> _subTextureDataDic;
};

} // namespace zentho::skeletal::textures
