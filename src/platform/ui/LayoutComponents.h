#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/ui/Layouts.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::layoutfile {

// A value of a layout file once its references are resolved.
struct Value {
    nlohmann::ordered_json json; // the plain value (null for references)
    std::shared_ptr<Texture> texture;
    LayoutPtr layout;
    std::shared_ptr<LayoutData> layoutData;
    std::optional<Rectangle> rect;

    bool isNumber() const { return json.is_number(); }
    double number(double fallback = 0) const { return json.is_number() ? json.get<double>() : fallback; }
    std::string text() const;
};

// Builds a node of `cls` from its constructor arguments. Null with `error` set when the kind is
// unknown or an argument it needs is missing.
std::shared_ptr<DisplayObject> createComponent(const std::string& cls, const std::vector<Value>& args,
                                               std::string& error);
// Builds a helper object (layout, layout data, rectangle) of `cls` with its params.
bool createHelper(const std::string& cls, const std::vector<std::pair<std::string, Value>>& params,
                  Value& out, std::string& error);
// Sets one property; false with `error` when the component has no such property or the value
// does not fit it.
bool applyParam(DisplayObject& object, const std::string& name, const Value& value, std::string& error);

bool isComponentClass(const std::string& cls);
const std::vector<std::string>& componentClasses();
const std::vector<std::string>& helperClasses();

} // namespace platform::layoutfile
