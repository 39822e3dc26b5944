#include "data/MapImage.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "surface/AtomicFile.h"
#include "surface/FatalError.h"

namespace skyhop {

namespace {

constexpr std::uint8_t kImageMark = 253;
constexpr std::size_t kHeaderBytes = 7;
constexpr std::size_t kLengthOffset = 5;

void appendWord(std::string& bytes, std::uint16_t word) {
    bytes += static_cast<char>(word & 0xFF);  // little-endian: low byte first
    bytes += static_cast<char>(word >> 8);
}

}  // namespace

void saveMapImage(const MapImage& image) {
    std::string bytes;
    bytes.reserve(kHeaderBytes + MapImage::kSavedBytes);
    bytes += static_cast<char>(kImageMark);
    appendWord(bytes, 0);  // location words: not meaningful here, the reader ignores them
    appendWord(bytes, 0);
    appendWord(bytes, static_cast<std::uint16_t>(MapImage::kSavedBytes));
    bytes.append(reinterpret_cast<const char*>(image.bytes.data()), MapImage::kSavedBytes);
    replaceFileAtomically(kMapImageFileName, bytes);
}

void loadMapImage(MapImage& image) {
    std::ifstream in(kMapImageFileName, std::ios::binary);
    if (!in) throw FatalError(kFileNotFound);
    std::uint8_t header[kHeaderBytes] = {};
    in.read(reinterpret_cast<char*>(header), kHeaderBytes);
    if (static_cast<std::size_t>(in.gcount()) < kHeaderBytes) return;  // no length, no data
    const std::size_t length = static_cast<std::size_t>(header[kLengthOffset]) |
                               static_cast<std::size_t>(header[kLengthOffset + 1]) << 8;
    // Never past the buffer; a short file loads what it holds and leaves the rest as it was.
    in.read(reinterpret_cast<char*>(image.bytes.data()),
            static_cast<std::streamsize>(std::min(length, image.bytes.size())));
}

}  // namespace skyhop
