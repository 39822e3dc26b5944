#pragma once
// The captured map and its file SKYHOP.SCR: a 7-byte header and the first 65,000 bytes of the
// image buffer.

#include <array>
#include <cstdint>

namespace skyhop {

inline constexpr const char* kMapImageFileName = "SKYHOP.SCR";

struct MapImage {
    static constexpr std::size_t kWords = 32501;  // 16-bit words 0 … 32500
    static constexpr std::size_t kSavedBytes = 65000;
    std::array<std::uint8_t, kWords * 2> bytes{};  // zero-filled at start
};

// Writes SKYHOP.SCR (temporary file, flushed, renamed over the old one).
void saveMapImage(const MapImage& image);
// Reads the header of SKYHOP.SCR and as many bytes as its length field gives into the buffer, from
// its first byte, and returns true when the file holds a whole saved map: the length field within
// the buffer, as many bytes behind the header, and the captured map block (400 × 282 pixels)
// whole at their start. Otherwise (missing, unreadable, not a regular file, cut short, damaged)
// returns false and leaves the buffer as it was: the map is then drawn afresh, as the file only
// keeps a drawing.
bool loadMapImage(MapImage& image);

}  // namespace skyhop
