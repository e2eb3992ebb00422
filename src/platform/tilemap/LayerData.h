#pragma once

#include "platform/tilemap/TileMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::tilemap::layerdata {

// The top four bits of a stored gid flip or rotate the tile; the id is the rest.
constexpr std::uint32_t kGidMask = 0x0FFFFFFFu;

// Decodes a layer's <data> text into exactly `out.size()` gids with their flip bits removed.
// `encoding` is "csv" or "base64"; `compression` is empty, "zlib" or "gzip" (base64 only).
// Compressed data may never grow past the layer's size, so a small file cannot claim a huge buffer.
// On failure returns false with `error` saying what is wrong; `out` is then unspecified.
bool decode(std::string_view text, std::string_view encoding, std::string_view compression,
            std::vector<LayerTile>& out, std::string& error);

// The pieces, for tests and tools.
bool decodeCsv(std::string_view text, std::vector<LayerTile>& out, std::string& error);
bool decodeBase64(std::string_view text, std::vector<std::uint8_t>& bytes, std::string& error);
// Inflates zlib (`gzip` false) or gzip data into at most `limit` bytes; more is an error.
bool inflate(const std::vector<std::uint8_t>& in, bool gzip, std::size_t limit,
             std::vector<std::uint8_t>& out, std::string& error);

} // namespace platform::tilemap::layerdata
