#include "platform/RecordText.h"

#include "platform/RecordJson.h"

namespace platform {

std::string RecordText::write(const Value& value) {
    return toJson(value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Value RecordText::read(std::string_view text) {
    return read(text, RecordLimits{});
}

Value RecordText::read(std::string_view text, const RecordLimits& limits) {
    return fromJson(parseJson(text, limits));
}

} // namespace platform
