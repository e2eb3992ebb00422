/*
 * Turns the text of a layer into tile ids, written into a vector the caller has already sized;
 * that size is the number of cells expected. decode chooses the route: csv text is parsed straight
 * into the tiles, while base64 text becomes bytes, goes through zlib when compression is named,
 * and is then read four bytes per tile. Both routes strip the flip bits with the same mask. The
 * first problem found ends the work with a message in `error`, and tiles written before it keep
 * their new values.
 */
#include "platform/tilemap/LayerData.h"

#include <zlib.h>

#include <array>
#include <limits>

namespace platform::tilemap::layerdata {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

std::string countText(std::size_t got, std::size_t want) {
    return "holds " + std::to_string(got) + " tiles where the map has " + std::to_string(want) + " cells";
}

// Reverse lookup from character to its six-bit value, built at compile time: 'A' gives 0, '/'
// gives 63 and anything outside the alphabet gives -1. It is indexed through unsigned char because
// a plain char may be negative.
constexpr std::array<std::int8_t, 256> kBase64 = [] {
    std::array<std::int8_t, 256> t{};
    t.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}();

} // namespace

bool decodeCsv(std::string_view text, std::vector<LayerTile>& out, std::string& error) {
    const std::size_t want = out.size();
    std::size_t count = 0, i = 0;
    const std::size_t n = text.size();
    while (true) {
        while (i < n && isBlank(text[i]))
            ++i;
        // Blank text is accepted only for a layer without cells. After a comma `count` is above 0,
        // so a trailing comma passes this test and fails below as an empty item.
        if (i == n && count == 0) {
            if (want == 0) return true;
            error = countText(0, want);
            return false;
        }
        // One item: digits, then blanks, then a comma or the end.
        std::uint64_t value = 0;
        const std::size_t start = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + static_cast<unsigned>(text[i] - '0');
            // Checked after each digit, so `value` is at most 32 bits wide before the next
            // multiplication and cannot wrap in 64 bits. 4294967295 passes, 4294967296 does not.
            if (value > std::numeric_limits<std::uint32_t>::max()) {
                error = "item " + std::to_string(count + 1) + " is larger than a tile id can be";
                return false;
            }
            ++i;
        }
        // No digit was read: "1,2," stops here at the end of the text, "1,,2" at the second comma
        // and "-1" at its sign.
        if (i == start) {
            error = i == n ? "ends with an empty item"
                           : "item " + std::to_string(count + 1) + " is not a tile id (\"" +
                                 std::string(text.substr(i, 12)) + "\")";
            return false;
        }
        // Surplus items are still parsed and counted, though not stored, so the final message can
        // give the real total.
        if (count < want) out[count].gid = static_cast<std::uint32_t>(value) & kGidMask;
        ++count;
        while (i < n && isBlank(text[i]))
            ++i;
        if (i == n) break;
        // Catches digits followed by something else, such as "12x" or "1 2". `count` already
        // includes this item, so it needs no + 1 here.
        if (text[i] != ',') {
            error = "item " + std::to_string(count) + " is not a tile id (\"" +
                    std::string(text.substr(start, 12)) + "\")";
            return false;
        }
        ++i;
    }
    if (count != want) {
        error = countText(count, want);
        return false;
    }
    return true;
}

// Collects six bits per character and emits a byte whenever eight are ready, so four characters
// give three bytes. Blanks may stand anywhere and padding may be absent: "AQ" and "AQ==" both give
// the single byte 1.
bool decodeBase64(std::string_view text, std::vector<std::uint8_t>& bytes, std::string& error) {
    bytes.clear();
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t buffer = 0;
    int bits = 0, padding = 0;
    for (char c : text) {
        if (isBlank(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int v = kBase64[static_cast<unsigned char>(c)];
        if (v < 0 || padding > 0) {
            error = padding > 0 ? "base64 data goes on after its padding"
                                : "base64 data holds the character '" + std::string(1, c) + "'";
            return false;
        }
        buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    // Whole groups leave 0 bits over, and groups of two or three characters leave 4 or 2. A
    // leftover of 6 means a lone last character, which is too little for a byte.
    if (bits >= 6 || padding > 2) {
        error = "base64 data is cut off";
        return false;
    }
    return true;
}

bool inflate(const std::vector<std::uint8_t>& in, bool gzip, std::size_t limit,
             std::vector<std::uint8_t>& out, std::string& error) {
    const char* kind = gzip ? "gzip" : "zlib";
    z_stream stream{};
    // 15 is zlib's largest window; adding 16 makes it expect a gzip header and trailer instead of
    // zlib ones.
    if (inflateInit2(&stream, gzip ? 15 + 16 : 15) != Z_OK) {
        error = std::string("cannot start the ") + kind + " decoder";
        return false;
    }
    // One byte more than allowed tells "exactly full" from "would go on".
    out.assign(limit + 1, 0);
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // One call is enough because the whole input and the whole output buffer are already in place.
    const int rc = ::inflate(&stream, Z_FINISH);
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    // Tested before the return code, since a full buffer can also end without Z_STREAM_END and
    // would then be reported as cut off. The limit is in bytes, hence the division by 4 for tiles.
    if (produced > limit) {
        error = std::string(kind) + " data unpacks to more than the layer's " + std::to_string(limit / 4) +
                " tiles";
        return false;
    }
    if (rc != Z_STREAM_END) {
        error = std::string(kind) + (rc == Z_DATA_ERROR ? " data is broken" : " data is cut off");
        return false;
    }
    out.resize(produced);
    return true;
}

bool decode(std::string_view text, std::string_view encoding, std::string_view compression,
            std::vector<LayerTile>& out, std::string& error) {
    if (encoding == "csv") {
        if (!compression.empty()) {
            error = "csv data cannot be compressed (\"" + std::string(compression) + "\")";
            return false;
        }
        return decodeCsv(text, out, error);
    }
    if (encoding != "base64") {
        error = "data encoding \"" + std::string(encoding) + "\" is not supported (csv or base64)";
        return false;
    }
    if (!compression.empty() && compression != "zlib" && compression != "gzip") {
        error = "compression \"" + std::string(compression) + "\" is not supported (zlib or gzip)";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!decodeBase64(text, bytes, error)) return false;
    const std::size_t want = out.size() * 4;
    if (!compression.empty()) {
        std::vector<std::uint8_t> raw;
        if (!inflate(bytes, compression == "gzip", want, raw, error)) return false;
        bytes.swap(raw);
    }
    // Compressed data can only be too short here, as inflate has refused anything longer; plain
    // base64 can miss either way. For 100 cells, 401 bytes is not a whole number of tiles, and 396
    // bytes is reported as 99 tiles.
    if (bytes.size() != want) {
        error = bytes.size() % 4
                    ? "data is not a whole number of tiles (" + std::to_string(bytes.size()) + " bytes)"
                    : countText(bytes.size() / 4, out.size());
        return false;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::uint8_t* b = bytes.data() + i * 4;
        // Gids are stored lowest byte first, and shifting them together gives the same result on
        // any host. Bytes 05 00 00 80 make 0x80000005, which the mask reduces to gid 5.
        const std::uint32_t gid = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                  static_cast<std::uint32_t>(b[2]) << 16 |
                                  static_cast<std::uint32_t>(b[3]) << 24;
        out[i].gid = gid & kGidMask;
    }
    return true;
}

} // namespace platform::tilemap::layerdata
