#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class LayoutGroup;

// A small view built from an XML view file (see XmlViewLoader): a sprite whose controls are found
// by name and kind. Its sprite may be shown anywhere, an armature's display included.
class XmlView {
public:
    // Where the view's origin lies once it is laid out.
    enum class Anchor { TOP_LEFT, TOP, CENTER };

    // `fitted`: the groups without a size of their own, outer groups first; each is as large as its
    // content and its layout's padding.
    explicit XmlView(std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>(),
                     Anchor anchor = Anchor::TOP_LEFT, std::vector<std::shared_ptr<LayoutGroup>> fitted = {});

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    Anchor anchor() const { return _anchor; }

    // The first control of that name and kind, depth first in drawing order, or null.
    template <class T> T* find(const std::string& name) const {
        return dynamic_cast<T*>(findNamed(*_sprite, name, &isA<T>));
    }
    TextField* findText(const std::string& name) const { return find<TextField>(name); }

    // Sizes the groups fitted to their content, runs every layout, then puts the view's origin on
    // its anchor point. Call it again after changing a text.
    void validate();

private:
    template <class T> static bool isA(const DisplayObject* object) {
        return dynamic_cast<const T*>(object) != nullptr;
    }
    static DisplayObject* findNamed(const DisplayObjectContainer& in, const std::string& name,
                                    bool (*kind)(const DisplayObject*));

    std::shared_ptr<Sprite> _sprite;
    Anchor _anchor;
    std::vector<std::weak_ptr<LayoutGroup>> _fitted;
};

} // namespace platform
