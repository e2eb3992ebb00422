/*
 * Writes a Value straight to JSON text and reads it back without a JSON tree in between. Writing
 * is a recursion over the kinds that appends to one string. For reading, the parser sends its
 * events to Builder, which keeps a stack of the open objects and arrays; a finished value goes
 * into the innermost one or, when none is open, becomes the result. An object gets its meaning
 * from its tag when it closes, and the names in it are checked against RecordRegistry, so types
 * must be registered before the read.
 */
#include "platform/RecordText.h"

#include "platform/Numbers.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace platform {

namespace {

// ---- Writing ----

// Strict UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF): the length of the sequence
// starting at s[i], or 0 when it is invalid.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    const std::size_t left = s.size() - i;
    // The length is tested before the byte is read, so a sequence cut off by the end of the text
    // is invalid and nothing past the end is touched. The narrower bounds passed below apply to
    // the second byte.
    auto cont = [&](std::size_t k, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return k < left && b(i + k) >= lo && b(i + k) <= hi;
    };
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    // A second byte under 0xA0 would be overlong: E0 80 80 would spell U+0000.
    if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    // A second byte above 0x9F would give a surrogate: ED A0 80 is U+D800.
    if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    // A second byte above 0x8F would pass the last code point: F4 90 80 80 would be U+110000.
    if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

// A JSON string; bytes that are not UTF-8 become U+FFFD so the text always reads back.
void writeText(std::string& out, std::string_view s) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    // Plain ASCII, quotes and backslashes go through a small buffer in one tight loop: member records
    // are texts of JSON, dense with quotes, inside the game record's text.
    char buffer[1024];
    std::size_t used = 0;
    auto flush = [&] {
        out.append(buffer, used);
        used = 0;
    };
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x80) {
            // One character may take two bytes, a backslash and itself, so room for both is made
            // before either is stored.
            if (used + 2 > sizeof(buffer)) flush();
            if (c == '"' || c == '\\') buffer[used++] = '\\';
            buffer[used++] = static_cast<char>(c);
            ++i;
            continue;
        }
        // From here on the code appends to out directly, so the buffered characters must go first
        // to keep the order.
        flush();
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else if (std::size_t n = utf8Length(s, i)) {
            out.append(s.substr(i, n));
            i += n;
            continue;
        } else {
            // Just one byte is skipped, and the next is judged afresh. A cut sequence such as E2
            // 82 therefore becomes two replacement characters.
            out += "\\ufffd";
        }
        ++i;
    }
    flush();
    out += '"';
}

void writeReal(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "{\"$real\":\"";
        out += formatDouble(v);
        out += "\"}";
        return;
    }
    const std::string text = formatDouble(v);
    out += text;
    // A result of "5" becomes "5.0", since a bare 5 would come back as an integer; "1e21" is left
    // as it is because its exponent already marks a real.
    if (text.find_first_of(".eE") == std::string::npos) out += ".0"; // stays a real when read back
}

void writeValue(std::string& out, const Value& value);

void writeFields(std::string& out, const Fields& fields) {
    out += '{';
    bool first = true;
    for (const auto& [name, v] : fields) {
        if (!first) out += ',';
        first = false;
        writeText(out, name);
        out += ':';
        writeValue(out, v);
    }
    out += '}';
}

void writeValue(std::string& out, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        out += "null";
        return;
    case Value::Kind::Bool:
        out += *value.asBool() ? "true" : "false";
        return;
    case Value::Kind::Int: {
        // The longest result, -9223372036854775808, has 20 characters, so the conversion can't run
        // out of room and ec needs no check.
        char buffer[24];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), *value.asInt());
        out.append(buffer, end);
        return;
    }
    case Value::Kind::Real:
        writeReal(out, *value.asReal());
        return;
    case Value::Kind::Text:
        writeText(out, *value.asText());
        return;
    case Value::Kind::Date: {
        const double ms = value.asDate()->ms;
        out += "{\"$date\":";
        // writeReal would wrap a non-finite number in a $real object, but fromJson takes just a
        // number or a text under $date.
        if (std::isfinite(ms))
            writeReal(out, ms);
        else
            writeText(out, formatDouble(ms));
        out += '}';
        return;
    }
    case Value::Kind::Array: {
        out += '[';
        bool first = true;
        for (const auto& item : *value.asArray()) {
            if (!first) out += ',';
            first = false;
            writeValue(out, item);
        }
        out += ']';
        return;
    }
    case Value::Kind::Map:
        out += "{\"$map\":";
        writeFields(out, value.asMap()->entries);
        out += '}';
        return;
    case Value::Kind::Record:
        out += "{\"$record\":";
        writeFields(out, value.asRecord()->fields);
        out += '}';
        return;
    case Value::Kind::Instance:
        out += "{\"$class\":";
        writeText(out, value.asInstance()->className);
        out += ",\"fields\":";
        writeFields(out, value.asInstance()->fields);
        out += '}';
        return;
    case Value::Kind::Enumerator:
        out += "{\"$enum\":";
        writeText(out, value.asEnumerator()->enumName);
        out += ",\"value\":";
        writeText(out, value.asEnumerator()->valueName);
        out += '}';
        return;
    }
}

// ---- Reading ----

using Json = nlohmann::json;

// Empty for values other than the three texts, which leaves the choice of error message to the
// caller.
std::optional<double> specialReal(const Value& v) {
    const std::string* text = v.asText();
    if (!text) return std::nullopt;
    if (*text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (*text == "Infinity") return std::numeric_limits<double>::infinity();
    if (*text == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// Builds Values straight from the parser's events: no intermediate document, nesting bounded, and
// each object interpreted by its tag when it closes.
class Builder final : public nlohmann::json_sax<Json> {
public:
    explicit Builder(int maxDepth) : _maxDepth(maxDepth) {}

    // Moves the result out, so it is to be called once, after the parse has succeeded.
    Value take() { return std::move(_root); }
    const std::string& error() const { return _error; }

    bool null() override { return put(Value()); }
    bool boolean(bool v) override { return put(v); }
    bool number_integer(number_integer_t v) override { return put(static_cast<long long>(v)); }
    // Non-negative integers arrive here, not in number_integer, so the upper bound has to be
    // checked in this handler.
    bool number_unsigned(number_unsigned_t v) override {
        if (v > static_cast<number_unsigned_t>(std::numeric_limits<long long>::max()))
            return fail("integer out of range");
        return put(static_cast<long long>(v));
    }
    bool number_float(number_float_t v, const string_t&) override { return put(static_cast<double>(v)); }
    bool string(string_t& v) override { return put(std::move(v)); }
    bool binary(binary_t&) override { return fail("binary value"); }

    bool start_object(std::size_t) override {
        // A raw object is the body of a tag, and its keys are free. In {"$map":{"$date":1}} the
        // inner object is raw, so "$date" is an entry name. The test that the parent is not raw
        // itself matters for {"$map":{"fields":{"$date":1}}}: there "fields" is just an entry
        // name, and its value must be read as a date.
        const bool raw =
            !_stack.empty() && _stack.back().object && !_stack.back().raw &&
            (_stack.back().key == "$map" || _stack.back().key == "$record" || _stack.back().key == "fields");
        return open(true, raw);
    }
    bool key(string_t& k) override {
        Frame& f = _stack.back();
        // Small objects are searched directly. Once 16 fields are stored, the next key fills the
        // set with their names, and later keys are added as they arrive, so the set stays complete
        // and is filled once.
        if (f.fields.size() < 16) {
            if (f.fields.contains(k)) return fail("duplicate key " + k);
        } else {
            if (f.keys.empty())
                for (const auto& [name, v] : f.fields)
                    f.keys.insert(name);
            if (!f.keys.insert(k).second) return fail("duplicate key " + k);
        }
        f.key = std::move(k);
        return true;
    }
    bool end_object() override {
        // The frame is taken off the stack before put runs, so that the finished value lands in
        // the parent and not in itself.
        Frame f = std::move(_stack.back());
        _stack.pop_back();
        if (f.raw) return put(Record{std::move(f.fields)}); // a tag's body, interpreted by its owner
        auto value = tagged(std::move(f.fields));
        // An empty result means tagged has already recorded the error; returning false stops the
        // parser.
        return value && put(std::move(*value));
    }
    bool start_array(std::size_t) override { return open(false, false); }
    bool end_array() override {
        Frame f = std::move(_stack.back());
        _stack.pop_back();
        return put(std::move(f.items));
    }
    // Syntax errors arrive here. The message is kept, and read throws it after the parser has
    // returned.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        if (_error.empty()) _error = e.what();
        return false;
    }

private:
    // An object or array still open. The object flag tells whether fields or items is being
    // filled, and key holds the name whose value has not arrived yet.
    struct Frame {
        bool object;
        bool raw;
        Array items;
        Fields fields;
        std::string key;
        std::unordered_set<std::string> keys; // only for large objects
    };

    // Returns false so that a handler can end the parse with it directly. The first message is
    // kept, as it is nearest to the cause.
    bool fail(std::string message) {
        if (_error.empty()) _error = std::move(message);
        return false;
    }

    bool open(bool object, bool raw) {
        // Counts the containers already open: with a limit of 2, "[[" is accepted and a third
        // bracket fails.
        if (static_cast<int>(_stack.size()) >= _maxDepth)
            return fail("nesting deeper than " + std::to_string(_maxDepth));
        _stack.push_back(Frame{object, raw, {}, {}, {}, {}});
        return true;
    }

    bool put(Value v) {
        // With nothing open, the value is the whole text's result.
        if (_stack.empty()) {
            _root = std::move(v);
            return true;
        }
        Frame& f = _stack.back();
        if (f.object)
            f.fields.append(std::move(f.key), std::move(v));
        else
            f.items.push_back(std::move(v));
        return true;
    }

    // Body of a tag: an object written as {...}, delivered here as a Record.
    std::optional<Fields> body(Value* v, const char* what) {
        // start_object marks a tag's body as raw and end_object delivers it as a Record, so
        // another kind here means the tag held a scalar or an array. The fields are moved out,
        // leaving the caller's value emptied.
        if (!v || !v->asRecord()) {
            fail(std::string("malformed ") + what);
            return std::nullopt;
        }
        return std::move(v->asRecord()->fields);
    }

    // The pointer leads into f, so it is valid while f is alive and that entry is left alone.
    const std::string* textOf(Fields& f, const char* key, const char* what) {
        const Value* v = f.find(key);
        if (!v || !v->asText()) {
            fail(std::string("malformed ") + what);
            return nullptr;
        }
        return v->asText();
    }

    std::optional<Value> tagged(Fields f) {
        auto& registry = RecordRegistry::instance();
        if (f.size() == 1) {
            const std::string tag = f.begin()->first;
            // Not null, because the name was just taken from f itself.
            Value* v = f.find(tag);
            if (tag == "$real") {
                if (auto r = specialReal(*v)) return Value(*r);
                fail("malformed real");
                return std::nullopt;
            }
            if (tag == "$date") {
                // Both number kinds are accepted, so {"$date":0} works as well as {"$date":0.0};
                // the names of non-finite values come last.
                if (const auto* r = v->asReal()) return Value(Date{*r});
                if (const auto* i = v->asInt()) return Value(Date{static_cast<double>(*i)});
                if (auto r = specialReal(*v)) return Value(Date{*r});
                fail("malformed date");
                return std::nullopt;
            }
            if (tag == "$map") {
                auto entries = body(v, "map");
                if (!entries) return std::nullopt;
                return Value(StringMap{std::move(*entries)});
            }
            if (tag == "$record") {
                auto fields = body(v, "record");
                if (!fields) return std::nullopt;
                return Value(Record{std::move(*fields)});
            }
        } else if (f.size() == 2 && f.contains("$class") && f.contains("fields")) {
            const std::string* name = textOf(f, "$class", "object");
            if (!name) return std::nullopt;
            if (!registry.hasClass(*name)) {
                fail("unknown class " + *name);
                return std::nullopt;
            }
            // Empties the "fields" entry and leaves "$class" alone, so name can still be used
            // below.
            auto fields = body(f.find("fields"), "object");
            if (!fields) return std::nullopt;
            return Value(Instance{*name, std::move(*fields)});
        } else if (f.size() == 2 && f.contains("$enum") && f.contains("value")) {
            const std::string* name = textOf(f, "$enum", "enumerator");
            // Skipped when the first name is bad, so the one null check below covers both
            // pointers.
            const std::string* value = name ? textOf(f, "value", "enumerator") : nullptr;
            if (!value) return std::nullopt;
            if (!registry.hasEnum(*name)) {
                fail("unknown enumeration " + *name);
                return std::nullopt;
            }
            if (!registry.hasEnumerator(*name, *value)) {
                fail(*name + " has no value " + *value);
                return std::nullopt;
            }
            return Value(Enumerator{*name, *value});
        }
        // Reached by an empty object, an unknown tag or a wrong set of keys. Plain data has to be
        // wrapped: {"a":1} is refused, {"$map":{"a":1}} is read.
        fail("untagged object");
        return std::nullopt;
    }

    int _maxDepth;
    std::vector<Frame> _stack;
    Value _root;
    std::string _error;
};

} // namespace

std::string RecordText::write(const Value& value) {
    std::string out;
    writeValue(out, value);
    return out;
}

Value RecordText::read(std::string_view text) {
    return read(text, RecordLimits{});
}

Value RecordText::read(std::string_view text, const RecordLimits& limits) {
    // Tested before parsing starts, so an oversized text is refused without being scanned.
    if (text.size() > limits.maxBytes)
        throw RecordReadError("text of " + std::to_string(text.size()) + " bytes exceeds the limit");
    Builder builder(limits.maxDepth);
    // The parser insists on the end of the text after the first value, so "1 2" fails. Builder's
    // handlers report by returning false, and the exception is raised here.
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        throw RecordReadError(builder.error().empty() ? "malformed text" : builder.error());
    }
    return builder.take();
}

} // namespace platform
