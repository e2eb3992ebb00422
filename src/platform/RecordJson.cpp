/*
 * Converts between Value and nlohmann's ordered JSON tree by recursion over the nodes. Kinds
 * without a JSON form of their own travel as small tagged objects, so on reading an object must
 * match a known tag, except for the bodies under $map, $record and fields, whose keys are free.
 * Class and enumerator names are checked against RecordRegistry during reading, so the types must
 * be registered before fromJson runs. parseJson makes the tree and applies the size and depth
 * limits; the recursion in fromJson has no limit of its own.
 */
#include "platform/RecordJson.h"

#include "platform/Numbers.h"
#include "platform/RecordRegistry.h"

#include <cmath>
#include <limits>

namespace platform {

using Json = nlohmann::ordered_json;

namespace {

// JSON has no NaN or infinity, and nlohmann prints them as null, so without the tag they would
// come back as null.
Json realJson(double v) {
    if (std::isfinite(v)) return Json(v);
    return Json::object({{"$real", formatDouble(v)}});
}

// Integers are accepted so that {"$date":0} reads like {"$date":0.0}. The three spellings must
// match what formatDouble gives for non-finite values, or the output of toJson would not read
// back.
double realFrom(const Json& j, const char* what) {
    if (j.is_number_float()) return j.get<double>();
    if (j.is_number_integer()) return static_cast<double>(j.get<std::int64_t>());
    if (j.is_number_unsigned()) return static_cast<double>(j.get<std::uint64_t>());
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    throw RecordReadError(std::string("malformed ") + what);
}

Json fieldsJson(const Fields& fields) {
    Json out = Json::object();
    for (const auto& [name, value] : fields)
        out[name] = toJson(value);
    return out;
}

// The keys are taken as they are, but each value goes through fromJson and follows the tag rules.
// {"$map":{"$date":1}} is therefore a map with an entry named "$date", not a date.
Fields fieldsFrom(const Json& j, const char* what) {
    if (!j.is_object()) throw RecordReadError(std::string("malformed ") + what);
    Fields out;
    out.reserve(j.size());
    for (auto it = j.begin(); it != j.end(); ++it)
        out.set(it.key(), fromJson(it.value()));
    return out;
}

// The returned reference points into j and is valid as long as j is alive and unchanged.
const std::string& textMember(const Json& j, const char* key, const char* what) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) throw RecordReadError(std::string("malformed ") + what);
    return it->get_ref<const std::string&>();
}

// The number of keys is part of the match: a known tag with an extra key beside it is refused, as
// are an empty object and a single unknown key. The two keys of a class or enumerator may come in
// either order.
Value taggedFrom(const Json& j) {
    if (j.size() == 1) {
        const auto first = j.begin();
        const std::string& tag = first.key();
        const Json& body = first.value();
        if (tag == "$real") {
            // Finite reals are plain numbers, so {"$real":1.5} is malformed; realFrom alone would
            // let it through.
            if (!body.is_string()) throw RecordReadError("malformed real");
            return realFrom(body, "real");
        }
        if (tag == "$date") return Date{realFrom(body, "date")};
        if (tag == "$map") return StringMap{fieldsFrom(body, "map")};
        if (tag == "$record") return Record{fieldsFrom(body, "record")};
    } else if (j.size() == 2 && j.contains("$class") && j.contains("fields")) {
        const std::string& name = textMember(j, "$class", "object");
        // Checked before the fields are converted, so an unknown class is reported ahead of errors
        // inside it.
        if (!RecordRegistry::instance().hasClass(name)) throw RecordReadError("unknown class " + name);
        return Instance{name, fieldsFrom(j.at("fields"), "object")};
    } else if (j.size() == 2 && j.contains("$enum") && j.contains("value")) {
        const std::string& name = textMember(j, "$enum", "enumerator");
        const std::string& value = textMember(j, "value", "enumerator");
        // hasEnumerator is also false for an unknown enumeration; asking hasEnum first gives that
        // case its own message.
        if (!RecordRegistry::instance().hasEnum(name)) throw RecordReadError("unknown enumeration " + name);
        if (!RecordRegistry::instance().hasEnumerator(name, value))
            throw RecordReadError(name + " has no value " + value);
        return Enumerator{name, value};
    }
    throw RecordReadError("untagged object");
}

} // namespace

// Each case dereferences the accessor of its own kind without a null check, so a new kind needs
// its own case with the matching accessor.
Json toJson(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        return Json(nullptr);
    case Value::Kind::Bool:
        return Json(*value.asBool());
    case Value::Kind::Int:
        return Json(*value.asInt());
    case Value::Kind::Real:
        return realJson(*value.asReal());
    case Value::Kind::Text:
        return Json(*value.asText());
    case Value::Kind::Date: {
        const double ms = value.asDate()->ms;
        // A non-finite date is a bare text, {"$date":"NaN"}, without a nested $real object, which
        // realFrom would refuse.
        return Json::object({{"$date", std::isfinite(ms) ? Json(ms) : Json(formatDouble(ms))}});
    }
    case Value::Kind::Array: {
        Json out = Json::array();
        for (const auto& item : *value.asArray())
            out.push_back(toJson(item));
        return out;
    }
    case Value::Kind::Map:
        return Json::object({{"$map", fieldsJson(value.asMap()->entries)}});
    case Value::Kind::Record:
        return Json::object({{"$record", fieldsJson(value.asRecord()->fields)}});
    case Value::Kind::Instance: {
        Json out = Json::object();
        out["$class"] = value.asInstance()->className;
        out["fields"] = fieldsJson(value.asInstance()->fields);
        return out;
    }
    case Value::Kind::Enumerator: {
        Json out = Json::object();
        out["$enum"] = value.asEnumerator()->enumName;
        out["value"] = value.asEnumerator()->valueName;
        return out;
    }
    }
    return Json(nullptr);
}

Value fromJson(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null:
        return Value();
    case Json::value_t::boolean:
        return j.get<bool>();
    case Json::value_t::number_integer:
        return static_cast<long long>(j.get<std::int64_t>());
    // The parser delivers non-negative integers as unsigned, so an ordinary 5 comes this way.
    // 9223372036854775807 still fits; one more throws instead of wrapping to a negative number.
    case Json::value_t::number_unsigned: {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw RecordReadError("integer out of range");
        return static_cast<long long>(u);
    }
    case Json::value_t::number_float:
        return j.get<double>();
    case Json::value_t::string:
        return j.get<std::string>();
    case Json::value_t::array: {
        Array items;
        items.reserve(j.size());
        for (const auto& item : j)
            items.push_back(fromJson(item));
        return items;
    }
    case Json::value_t::object:
        return taggedFrom(j);
    default:
        throw RecordReadError("unsupported JSON value");
    }
}

Json parseJson(std::string_view text, const RecordLimits& limits) {
    if (text.size() > limits.maxBytes)
        throw RecordReadError("text of " + std::to_string(text.size()) + " bytes exceeds the limit");
    const int maxDepth = limits.maxDepth;
    // Throwing from the callback leaves the parser at once. RecordReadError is not an nlohmann
    // exception, so it passes the catch below with its message unchanged. Returning true keeps the
    // element.
    auto depthGuard = [maxDepth](int depth, nlohmann::json::parse_event_t, Json&) {
        if (depth > maxDepth) throw RecordReadError("nesting deeper than " + std::to_string(maxDepth));
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), depthGuard);
    } catch (const nlohmann::json::exception& e) {
        throw RecordReadError(e.what());
    }
}

} // namespace platform
